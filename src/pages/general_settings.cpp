/*
 * Keeps seven option settings in step with their radio buttons, using the rows of generalGroups.
 * show carries a code to the member and the buttons; collect goes the other way and overwrites all
 * seven members from what is checked. The language list and the two pickers are only held here, by
 * reference.
 */
#include "pages/general_settings.h"

namespace kestro {

namespace {

const OptionGroup& row(GeneralGroup group) {
  return groupRow(generalGroups, group);
}

// Which member keeps each group's setting.
constexpr GroupSetting<GeneralSettings, GeneralGroup> generalSettings[]{
    {GeneralGroup::dateFormat, &GeneralSettings::dateFormat},
    {GeneralGroup::lightFrequency, &GeneralSettings::lightFrequency},
    {GeneralGroup::tvMode, &GeneralSettings::tvMode},
    {GeneralGroup::autoPowerOff, &GeneralSettings::autoPowerOff},
    {GeneralGroup::imageFlip, &GeneralSettings::imageFlip},
    {GeneralGroup::powerOnRecording, &GeneralSettings::powerOnRecording},
    {GeneralGroup::videoType, &GeneralSettings::videoType},
};

}  // namespace

GeneralSettings::GeneralSettings(RadioButtons& buttons, ListControl& languageList,
                                 DateTimePicker& datePick, DateTimePicker& timePick)
    : languageBox(languageList), datePicker(datePick), timePicker(timePick), buttons_(buttons) {}

void GeneralSettings::show(GeneralGroup group, std::int32_t code) {
  // The code is stored as given, even when no button stands for it. Auto power off code 5 stays 5
  // here while its buttons are cleared, and a collect straight after finds none checked and writes
  // 4.
  this->*settingOf(generalSettings, group) = code;
  showCode(row(group), buttons_, code);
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
