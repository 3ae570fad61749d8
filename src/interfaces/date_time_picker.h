#pragma once

#include <ctime>

namespace kestro {

// A date or time-of-day picker holding one instant. A date picker keeps the instant's local date
// and a time picker its local time of day; the other half is whatever the control has.
class DateTimePicker {
 public:
  virtual ~DateTimePicker() = default;
  virtual void setTime(std::time_t instant) = 0;
  virtual std::time_t getTime() const = 0;
};

}  // namespace kestro
