#pragma once

#include <cstdint>

#include "interfaces/date_time_picker.h"
#include "interfaces/list_control.h"
#include "interfaces/radio_buttons.h"

namespace kestro {

// The General page: language, camera clock, video type, image flip, light frequency, TV mode,
// power-on auto recording, auto power off and date format.
class GeneralSettings {
 public:
  GeneralSettings(RadioButtons& buttons, ListControl& languageBox, DateTimePicker& datePicker,
                  DateTimePicker& timePicker);

  void showDateFormat(std::int32_t code);
  void showLightFrequency(std::int32_t code);
  void showTvMode(std::int32_t code);
  void showAutoPowerOff(std::int32_t code);
  void showImageFlip(std::int32_t code);
  void showPowerOnRecording(std::int32_t code);
  void showVideoType(std::int32_t code);
  void collect();
  // The page's radio buttons, where a user's click lands.
  RadioButtons& radioButtons() { return buttons_; }

  ListControl& languageBox;
  DateTimePicker& datePicker;
  std::int32_t dateFormat = 0;
  std::int32_t lightFrequency = 0;
  std::int32_t tvMode = 0;
  std::int32_t autoPowerOff = 0;
  std::int32_t imageFlip = 0;
  std::int32_t powerOnRecording = 0;
  std::int32_t videoType = 0;
  DateTimePicker& timePicker;

 private:
  RadioButtons& buttons_;
};

}  // namespace kestro
