#pragma once

#include <cstdint>

#include "interfaces/radio_buttons.h"

namespace kestro {

// The Photo page: photo size, quality, stamp, self timer and continue shot.
class PhotoSettings {
 public:
  explicit PhotoSettings(RadioButtons& buttons);

  void showPhotoSize(std::int32_t code);
  void showPhotoQuality(std::int32_t code);
  void showPhotoStamp(std::int32_t code);
  void showSelfTimer(std::int32_t code);
  void showContinuousShot(std::int32_t code);
  void collect();
  // The page's radio buttons, where a user's click lands.
  RadioButtons& radioButtons() { return buttons_; }

  std::int32_t photoSize = 0;
  std::int32_t photoQuality = 0;
  std::int32_t photoStamp = 0;
  std::int32_t selfTimer = 0;
  std::int32_t continuousShot = 0;

 private:
  RadioButtons& buttons_;
};

}  // namespace kestro
