#pragma once

#include <wx/datectrl.h>
#include <wx/textctrl.h>
#include <wx/timectrl.h>

#include "interfaces/date_time_picker.h"

namespace kestro::gui {

// The pickers are on the General page, whose controls are built with the page itself, so they are
// attached before anything sets or reads them.

// The camera clock's date: the instant's local calendar day.
class WxDatePicker : public DateTimePicker {
 public:
  void attach(wxDatePickerCtrl& picker) { picker_ = &picker; }

  void setTime(std::time_t instant) override;
  // Noon of the picked day, or -1 when the picker holds no day.
  std::time_t getTime() const override;

 private:
  wxDatePickerCtrl* picker_ = nullptr;
};

// The camera clock's time of day: the instant's local hour, minute and second.
// Its field shows no selection while the keyboard is elsewhere: the toolkit's picker selects the
// hour, its field being edited one part at a time, and a selection in an unfocused field reads
// as if the field had the focus.
class WxTimePicker : public DateTimePicker {
 public:
  void attach(wxTimePickerCtrl& picker);

  void setTime(std::time_t instant) override;
  // Today at the picked time of day, or -1 when it does not convert. The picker's own date means
  // nothing, so only its time of day is read.
  std::time_t getTime() const override;

 private:
  // Clears the field's selection unless the field has the keyboard.
  void unselectUnlessFocused();

  wxTimePickerCtrl* picker_ = nullptr;
  // The field the picker edits in, where it is a text field (GTK's); null elsewhere.
  wxTextCtrl* field_ = nullptr;
};

}  // namespace kestro::gui
