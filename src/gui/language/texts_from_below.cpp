#include "gui/language/texts_from_below.h"

#include <wx/translation.h>

#include <string_view>

#include "app/main_commands.h"
#include "app/settings_file.h"
#include "device/camera_ids.h"
#include "device/no_camera_reasons.h"
#include "settings/list_tables.h"

namespace kestro::gui {

static_assert(cameraAbsentStatus == "Please Plug KESTRO-HD Device!");
// The catalogues know the status text by the camera's IDs: new IDs need a new entry here.
static_assert(cameraPresentStatus == "KESTRO-HD Device Openned! PID: 8611,VID: 0603");
static_assert(wrongSizeMessage == "Size is Incorrect!");
static_assert(languageNames[1] == "France" && languageNames[9] == "Japanese");
static_assert(listUnreadableReason == "The USB device list could not be read.");
static_assert(unidentifiedReason ==
              "A connected device could not be identified, so the devices after it were not "
              "looked at.");
static_assert(absentReason == "No USB device with vendor 0603 and product 8611 is connected.");
static_assert(listUnreadableBecauseReason == "The USB device list could not be read: %s.");
static_assert(otherProductReason ==
              "No USB device with vendor 0603 and product 8611 is connected. A device of vendor "
              "0603 with product %s is connected: it is not this camera model.");
static_assert(otherProductsReason ==
              "No USB device with vendor 0603 and product 8611 is connected. Devices of vendor "
              "0603 with products %s are connected: they are not this camera model.");

const std::array<const char*, 19> textsFromBelow{
    wxTRANSLATE("Please Plug KESTRO-HD Device!"),
    // Translators: the first line of the message with which Load and Generate refuse when no
    // camera is found; the second line says why.
    wxTRANSLATE("Please open correct USB device!"),
    wxTRANSLATE("The USB device list could not be read."),
    wxTRANSLATE("A connected device could not be identified, so the devices after it were not "
                "looked at."),
    wxTRANSLATE("No USB device with vendor 0603 and product 8611 is connected."),
    wxTRANSLATE("KESTRO-HD Device Openned! PID: 8611,VID: 0603"),
    wxTRANSLATE("Size is Incorrect!"),
    wxTRANSLATE("Fail to Get Device List"),
    wxTRANSLATE("Fail to Get Device Identification"),
    // Translators: the Language list names each language in that language ("Français").
    wxTRANSLATE("English"),
    wxTRANSLATE("France"),
    wxTRANSLATE("Espana"),
    wxTRANSLATE("Portuguesa"),
    wxTRANSLATE("Deutschland"),
    wxTRANSLATE("Italy"),
    wxTRANSLATE("S Chinese"),
    wxTRANSLATE("T Chinese"),
    wxTRANSLATE("Russian"),
    wxTRANSLATE("Japanese"),
};

const std::array<const char*, 4> formatsFromBelow{
    // Translators: the status line after a Load; %s is the camera's firmware version ("V1.0").
    wxTRANSLATE("KESTRO Configuration! FW ver:%s"),
    // Translators: %s is the system's own reason, as the system words it.
    wxTRANSLATE("The USB device list could not be read: %s."),
    // Translators: %s is another product number of the camera's maker ("8612").
    wxTRANSLATE("No USB device with vendor 0603 and product 8611 is connected. A device of vendor "
                "0603 with product %s is connected: it is not this camera model."),
    // Translators: %s lists product numbers of the camera's maker ("8612, 8613, ...").
    wxTRANSLATE("No USB device with vendor 0603 and product 8611 is connected. Devices of vendor "
                "0603 with products %s are connected: they are not this camera model."),
};

}  // namespace kestro::gui
