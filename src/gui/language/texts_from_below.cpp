#include "gui/language/texts_from_below.h"

#include <wx/translation.h>

#include <string_view>

#include "app/main_commands.h"
#include "app/settings_file.h"
#include "settings/list_tables.h"

namespace kestro::gui {

static_assert(cameraAbsentStatus == "Please Plug KESTRO-HD Device!");
static_assert(wrongSizeMessage == "Size is Incorrect!");
static_assert(languageNames[1] == "France" && languageNames[9] == "Japanese");

const std::array<const char*, 16> textsFromBelow{
    wxTRANSLATE("Please Plug KESTRO-HD Device!"),
    wxTRANSLATE("Please open correct USB device!"),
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

const std::array<PrefixedText, 1> prefixedTextsFromBelow{{
    // Translators: the status line after a Load; %s is the camera's firmware version ("V1.0").
    {"KESTRO Configuration! FW ver:", wxTRANSLATE("KESTRO Configuration! FW ver:%s")},
}};

}  // namespace kestro::gui
