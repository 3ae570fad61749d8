#pragma once

#include <cstddef>
#include <vector>

#include "app/setting_changes.h"
#include "app/settings_pages.h"
#include "settings/settings_image.h"

namespace kestro {

// The user's edits in the window, step by step, for undo and redo. A step is what Generate would
// write once the edit was made; undo and redo set the pages to a neighbouring step as clicks
// would, so the marks, counts and review follow them like any other edit.
class EditHistory {
 public:
  // A history whose only step is `shown`: after start-up, a Load or a Generate.
  void start(const SettingsImage& shown);
  // Takes `now` as the step after the current one when some setting differs from it, and drops
  // the steps that could have been redone. True when it was taken.
  bool record(const SettingsImage& now);

  bool canUndo() const { return current_ > 0; }
  bool canRedo() const { return current_ + 1 < steps_.size(); }

  // Sets the pages back to the step before the current one. What comes back is what the undone
  // step did: each setting it changed, from the value before it to the value it set. Nothing
  // when there is nothing to undo.
  std::vector<SettingDifference> undo(SettingsPages& pages);
  // Sets the pages to the step after the current one, and says what that step does, as undo.
  std::vector<SettingDifference> redo(SettingsPages& pages);

 private:
  std::vector<SettingsImage> steps_;
  std::size_t current_ = 0;
};

// Sets the pages' controls from what they show now, `from`, to `to`, setting by setting as a
// click would: only the settings that differ are touched.
void showSettings(SettingsPages& pages, const SettingsImage& from, const SettingsImage& to);

}  // namespace kestro
