#include "pages/photo_settings.h"

#include "pages/photo_settings_groups.h"

namespace kestro {

namespace {

const OptionGroup& row(PhotoGroup group) {
  return groupRow(photoGroups, group);
}

}  // namespace

PhotoSettings::PhotoSettings(RadioButtons& buttons) : buttons_(buttons) {}

void PhotoSettings::showPhotoSize(std::int32_t code) {
  photoSize = code;
  showCode(row(PhotoGroup::photoSize), buttons_, code);
}

void PhotoSettings::showPhotoQuality(std::int32_t code) {
  photoQuality = code;
  showCode(row(PhotoGroup::photoQuality), buttons_, code);
}

void PhotoSettings::showPhotoStamp(std::int32_t code) {
  photoStamp = code;
  showCode(row(PhotoGroup::photoStamp), buttons_, code);
}

void PhotoSettings::showSelfTimer(std::int32_t code) {
  selfTimer = code;
  showCode(row(PhotoGroup::selfTimer), buttons_, code);
}

void PhotoSettings::showContinuousShot(std::int32_t code) {
  continuousShot = code;
  showCode(row(PhotoGroup::continuousShot), buttons_, code);
}

void PhotoSettings::collect() {
  photoStamp = collectCode(row(PhotoGroup::photoStamp), buttons_);
  photoQuality = collectCode(row(PhotoGroup::photoQuality), buttons_);
  photoSize = collectCode(row(PhotoGroup::photoSize), buttons_);
  selfTimer = collectCode(row(PhotoGroup::selfTimer), buttons_);
  continuousShot = collectCode(row(PhotoGroup::continuousShot), buttons_);
}

}  // namespace kestro
