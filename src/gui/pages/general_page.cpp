#include "gui/pages/general_page.h"

#include "gui/controls/control_ids.h"
#include "gui/layouts/resource_window.h"
#include "settings/camera_clock.h"

namespace kestro::gui {
namespace {

// The years the camera's clock accepts; a date outside them would come back as 15 May 2015.
wxDatePickerCtrl& cameraDatePicker(wxWindow& controls) {
  auto& picker = controlById<wxDatePickerCtrl>(controls, general_page_ids::datePicker);
  picker.SetRange(wxDateTime(1, wxDateTime::Jan, firstClockYear),
                  wxDateTime(31, wxDateTime::Dec, lastClockYear, 23, 59, 59));
  return picker;
}

// wx lays out the time picker's text and arrows only when the picker's size changes, and it never
// does after the layout has sized it; without this the arrows cover the time.
wxTimePickerCtrl& laidOutTimePicker(wxWindow& controls) {
  auto& picker = controlById<wxTimePickerCtrl>(controls, general_page_ids::timePicker);
  const wxSize size = picker.GetSize();
  picker.SetSize(size - wxSize(1, 0));
  picker.SetSize(size);
  return picker;
}

}  // namespace

GeneralPage::GeneralPage(wxWindow& tabControl)
    // Its controls come with the first frame; the main dialog describes them right after it.
    : SettingsPage(tabControl, "general_page", Readers::describeLater),
      languageBox_(general_page_ids::languageList),
      logic_(buttons_, languageBox_, datePicker_, timePicker_) {}

void GeneralPage::attach(wxWindow& controls) {
  buttons_.attach(controls);
  languageBox_.attach(controls);
  datePicker_.attach(cameraDatePicker(controls));
  timePicker_.attach(laidOutTimePicker(controls));
}

}  // namespace kestro::gui
