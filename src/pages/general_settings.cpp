#include "pages/general_settings.h"

#include "pages/general_settings_groups.h"

namespace kestro {

namespace {

const OptionGroup& row(GeneralGroup group) {
  return groupRow(generalGroups, group);
}

}  // namespace

GeneralSettings::GeneralSettings(RadioButtons& buttons, ListControl& languageList,
                                 DateTimePicker& datePick, DateTimePicker& timePick)
    : languageBox(languageList), datePicker(datePick), timePicker(timePick), buttons_(buttons) {}

void GeneralSettings::showDateFormat(std::int32_t code) {
  dateFormat = code;
  showCode(row(GeneralGroup::dateFormat), buttons_, code);
}

void GeneralSettings::showLightFrequency(std::int32_t code) {
  lightFrequency = code;
  showCode(row(GeneralGroup::lightFrequency), buttons_, code);
}

void GeneralSettings::showTvMode(std::int32_t code) {
  tvMode = code;
  showCode(row(GeneralGroup::tvMode), buttons_, code);
}

void GeneralSettings::showAutoPowerOff(std::int32_t code) {
  autoPowerOff = code;
  showCode(row(GeneralGroup::autoPowerOff), buttons_, code);
}

void GeneralSettings::showImageFlip(std::int32_t code) {
  imageFlip = code;
  showCode(row(GeneralGroup::imageFlip), buttons_, code);
}

void GeneralSettings::showPowerOnRecording(std::int32_t code) {
  powerOnRecording = code;
  showCode(row(GeneralGroup::powerOnRecording), buttons_, code);
}

void GeneralSettings::showVideoType(std::int32_t code) {
  videoType = code;
  showCode(row(GeneralGroup::videoType), buttons_, code);
}

void GeneralSettings::collect() {
  dateFormat = collectCode(row(GeneralGroup::dateFormat), buttons_);
  lightFrequency = collectCode(row(GeneralGroup::lightFrequency), buttons_);
  tvMode = collectCode(row(GeneralGroup::tvMode), buttons_);
  autoPowerOff = collectCode(row(GeneralGroup::autoPowerOff), buttons_);
  imageFlip = collectCode(row(GeneralGroup::imageFlip), buttons_);
  powerOnRecording = collectCode(row(GeneralGroup::powerOnRecording), buttons_);
  videoType = collectCode(row(GeneralGroup::videoType), buttons_);
}

}  // namespace kestro
