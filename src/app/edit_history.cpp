#include "app/edit_history.h"

#include <ctime>

#include "app/setting_values.h"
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
  if (settingDifferences(steps_[current_], now).empty()) {
    return false;
  }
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
  for (const SettingDifference& difference : settingDifferences(from, to)) {
    const Change change = changeTo(*difference.key, to.body());
    // A clock no picker can show stays as it is; a step is always one the pickers showed.
    if (difference.key->kind != KeyKind::clock || change.instant) {
      applyChange(pages, change, std::time(nullptr));
    }
  }
}

}  // namespace kestro
