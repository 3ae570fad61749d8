/*
 * Carries seven system options between members and radio buttons, with systemSetGroups saying
 * which button stands for which code. The show methods follow one pattern, storing the code and
 * then passing it with the option's row to showCode. collect runs the other way and refreshes all
 * seven members at once, so they follow a user's clicks only after it has been called.
 */
#include "pages/system_set.h"

#include "pages/system_set_groups.h"

namespace kestro {

namespace {

const OptionGroup& row(SystemSetGroup group) {
  return groupRow(systemSetGroups, group);
}

}  // namespace

// The list, the pickers and the buttons are kept as references, so they must outlive the page. The
// first three are only stored here; neither the show methods nor collect touches them.
CSystemSet::CSystemSet(RadioButtons& buttons, ListControl& languageList, DateTimePicker& datePick,
                       DateTimePicker& timePick)
    : languageBox(languageList), datePicker(datePick), timePicker(timePick), buttons_(buttons) {}

void CSystemSet::showDateFormat(std::int32_t code) {
  // The member takes the code unchanged, whether or not the row has a button for it.
  dateFormat = code;
  showCode(row(SystemSetGroup::dateFormat), buttons_, code);
}

void CSystemSet::showLightFrequency(std::int32_t code) {
  lightFrequency = code;
  showCode(row(SystemSetGroup::lightFrequency), buttons_, code);
}

void CSystemSet::showTvMode(std::int32_t code) {
  tvMode = code;
  showCode(row(SystemSetGroup::tvMode), buttons_, code);
}

void CSystemSet::showAutoPowerOff(std::int32_t code) {
  autoPowerOff = code;
  showCode(row(SystemSetGroup::autoPowerOff), buttons_, code);
}

void CSystemSet::showImageFlip(std::int32_t code) {
  imageFlip = code;
  showCode(row(SystemSetGroup::imageFlip), buttons_, code);
}

void CSystemSet::showPowerOnRecording(std::int32_t code) {
  powerOnRecording = code;
  showCode(row(SystemSetGroup::powerOnRecording), buttons_, code);
}

void CSystemSet::showVideoType(std::int32_t code) {
  videoType = code;
  showCode(row(SystemSetGroup::videoType), buttons_, code);
}

void CSystemSet::collect() {
  dateFormat = collectCode(row(SystemSetGroup::dateFormat), buttons_);
  lightFrequency = collectCode(row(SystemSetGroup::lightFrequency), buttons_);
  tvMode = collectCode(row(SystemSetGroup::tvMode), buttons_);
  autoPowerOff = collectCode(row(SystemSetGroup::autoPowerOff), buttons_);
  imageFlip = collectCode(row(SystemSetGroup::imageFlip), buttons_);
  powerOnRecording = collectCode(row(SystemSetGroup::powerOnRecording), buttons_);
  videoType = collectCode(row(SystemSetGroup::videoType), buttons_);
}

}  // namespace kestro
