#include "gui/controls/date_time_picker_wx.h"

#include "settings/camera_clock.h"

// wxDateTime converts to and from time_t only up to 2038, short of the camera's 2050, so the
// pickers trade in calendar fields and the standard library does the conversions.

namespace kestro::gui {
namespace {

constexpr ClockDate timeOfDayReferenceDate{2001, 1, 15};

}  // namespace

void WxDatePicker::setTime(std::time_t instant) {
  const ClockDate date = localDate(instant);
  // An instant without a local date cannot be shown; the picker keeps its day.
  if (date.year == 0) {
    return;
  }
  picker_->SetValue(wxDateTime(static_cast<wxDateTime::wxDateTime_t>(date.day),
                               static_cast<wxDateTime::Month>(date.month - 1), date.year));
}

std::time_t WxDatePicker::getTime() const {
  const wxDateTime day = picker_->GetValue();
  if (!day.IsValid()) {
    return -1;
  }
  // Noon: no daylight-saving change moves it to another day.
  return localInstant({day.GetYear(), static_cast<int>(day.GetMonth()) + 1, day.GetDay()},
                      {12, 0, 0})
      .value_or(-1);
}

void WxTimePicker::attach(wxTimePickerCtrl& picker) {
  picker_ = &picker;
  for (wxWindow* child : picker.GetChildren()) {
    if (auto* field = dynamic_cast<wxTextCtrl*>(child); field != nullptr) {
      field_ = field;
    }
  }
  if (field_ == nullptr) {
    return;
  }
  field_->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    event.Skip();
    // After the picker's own handling, which may select its field's part again.
    field_->CallAfter([this] { unselectUnlessFocused(); });
  });
  unselectUnlessFocused();
}

void WxTimePicker::unselectUnlessFocused() {
  if (field_ != nullptr && wxWindow::FindFocus() != field_ && field_->HasSelection()) {
    field_->SelectNone();
  }
}

void WxTimePicker::setTime(std::time_t instant) {
  const ClockTimeOfDay time = localTimeOfDay(instant);
  // An instant without a local time of day cannot be shown; the picker keeps its time.
  if (time.hour < 0) {
    return;
  }
  picker_->SetTime(time.hour, time.minute, time.second);
  unselectUnlessFocused();
}

std::time_t WxTimePicker::getTime() const {
  int hour = 0;
  int minute = 0;
  int second = 0;
  if (!picker_->GetTime(&hour, &minute, &second)) {
    return -1;
  }
  // Only the time of day counts. It goes on a fixed mid-January day, far from any clock change,
  // rather than today, where a Generate on the day the clocks spring forward would move a time
  // in the skipped hour.
  return localInstant(timeOfDayReferenceDate, {hour, minute, second}).value_or(-1);
}

}  // namespace kestro::gui
