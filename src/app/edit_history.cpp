/*
 * Keeps settings images in a list, with an index to the current one. Undo and redo move the index,
 * then apply the differences between the two neighbours to the pages. The first image is only a
 * baseline, so recording it reports no step.
 */
#include "app/edit_history.h"

#include "app/settings_edit.h"

namespace kestro {

void EditHistory::start(const SettingsImage& shown) {
  steps_.assign(1, shown);
  current_ = 0;
}

bool EditHistory::record(const SettingsImage& now) {
  if (steps_.empty()) {
    start(now);
    return false;
  }
  // Returning before the resize keeps the redo steps when nothing differs.
  if (settingDifferences(steps_[current_], now).empty()) {
    return false;
  }
  // With steps 0 to 3 and current_ at 1, steps 2 and 3 go and `now` becomes step 2.
  steps_.resize(current_ + 1);
  steps_.push_back(now);
  ++current_;
  return true;
}

std::vector<SettingDifference> EditHistory::undo(SettingsPages& pages) {
  if (!canUndo()) {
    return {};
  }
  --current_;
  showSettings(pages, steps_[current_ + 1], steps_[current_]);
  return settingDifferences(steps_[current_], steps_[current_ + 1]);
}

std::vector<SettingDifference> EditHistory::redo(SettingsPages& pages) {
  if (!canRedo()) {
    return {};
  }
  ++current_;
  showSettings(pages, steps_[current_ - 1], steps_[current_]);
  return settingDifferences(steps_[current_ - 1], steps_[current_]);
}

void showSettings(SettingsPages& pages, const SettingsImage& from, const SettingsImage& to) {
  // Each setting the steps differ in is set back to the one it is going to, as a revert does.
  for (const SettingDifference& difference : settingDifferences(from, to)) {
    revertSetting(pages, *difference.key, to);
  }
}

}  // namespace kestro
