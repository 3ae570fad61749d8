/*
 * Keeps five photo settings and their radio buttons in step through the rows of photoGroups. show
 * writes one member and its buttons; collect replaces all five members with what the buttons say.
 */
#include "pages/photo_settings.h"

namespace kestro {

namespace {

const OptionGroup& row(PhotoGroup group) {
  return groupRow(photoGroups, group);
}

// Which member keeps each group's setting.
constexpr GroupSetting<PhotoSettings, PhotoGroup> photoSettings[]{
    {PhotoGroup::photoSize, &PhotoSettings::photoSize},
    {PhotoGroup::photoQuality, &PhotoSettings::photoQuality},
    {PhotoGroup::photoStamp, &PhotoSettings::photoStamp},
    {PhotoGroup::selfTimer, &PhotoSettings::selfTimer},
    {PhotoGroup::continuousShot, &PhotoSettings::continuousShot},
};

}  // namespace

PhotoSettings::PhotoSettings(RadioButtons& buttons) : buttons_(buttons) {}

void PhotoSettings::show(PhotoGroup group, std::int32_t code) {
  // The member and the buttons can differ: continuous shot code 4 is stored as 4 but checks the
  // 10s button, whose code is 3, so a collect straight after changes the member to 3.
  this->*settingOf(photoSettings, group) = code;
  showCode(row(group), buttons_, code);
}

void PhotoSettings::collect() {
  photoStamp = collectCode(row(PhotoGroup::photoStamp), buttons_);
  photoQuality = collectCode(row(PhotoGroup::photoQuality), buttons_);
  photoSize = collectCode(row(PhotoGroup::photoSize), buttons_);
  selfTimer = collectCode(row(PhotoGroup::selfTimer), buttons_);
  continuousShot = collectCode(row(PhotoGroup::continuousShot), buttons_);
}

}  // namespace kestro
