#pragma once

#include <wx/dialog.h>

#include <functional>
#include <vector>

#include "app/setting_changes.h"
#include "gui/dialogs/differences_table.h"

namespace kestro::gui {

// "Review changes...": every setting that Generate would write differently from the loaded file,
// with its value before and after; a value the window could not show is flagged. The selected
// row can be set back on its own. Made when asked for, never before.
class ReviewDialog : public wxDialog {
 public:
  // `differences` gives the rows afresh after each revert; `revert` sets one setting back.
  ReviewDialog(wxWindow& parent, std::function<std::vector<SettingDifference>()> differences,
               std::function<void(const SettingKey&)> revert, bool clockWhenWriting);

  DifferencesTable& rows() { return *rows_; }
  // Sets back the setting of row `row`, as the "Revert selected" button does.
  void revertRow(long row);

 private:
  void fill();
  // Sizes the columns to their contents and the list to show every row.
  void fitRows();

  std::function<std::vector<SettingDifference>()> differences_;
  std::function<void(const SettingKey&)> revert_;
  std::vector<SettingDifference> shown_;
  DifferencesTable* rows_ = nullptr;
  wxButton* revertButton_ = nullptr;
};

}  // namespace kestro::gui
