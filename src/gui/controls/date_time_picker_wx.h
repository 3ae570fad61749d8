#pragma once

#include <wx/datectrl.h>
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
class WxTimePicker : public DateTimePicker {
 public:
  void attach(wxTimePickerCtrl& picker) { picker_ = &picker; }

  void setTime(std::time_t instant) override;
  // Today at the picked time of day, or -1 when it does not convert. The picker's own date means
  // nothing, so only its time of day is read.
  std::time_t getTime() const override;

 private:
  wxTimePickerCtrl* picker_ = nullptr;
};

}  // namespace kestro::gui
