#pragma once

#include <wx/dialog.h>
#include <wx/notebook.h>

#include <functional>
#include <map>
#include <vector>

#include "app/edit_history.h"
#include "app/setting_changes.h"
#include "app/settings_pages.h"
#include "settings/settings_image.h"

namespace kestro::gui {

// Keeps the window honest about edits: what Generate would write is collected from the pages
// themselves and compared, setting by setting, with the loaded file. Each setting that differs is
// marked on its page (its title gets a dot and its controls a description a screen reader reads)
// and each tab's title counts them. It sets settings back to the loaded file or a page to its
// start-up defaults, steps back and forth through the edits since the Load, and asks before edits
// not yet written are thrown away.
class EditTracking {
 public:
  // `builtControls` gives a page's controls when they exist, without building them;
  // `historyMoved` is called after every refresh, the edit history having perhaps moved.
  EditTracking(wxDialog& dialog, wxNotebook& tabs, SettingsPages& pages,
               std::function<wxWindow*(PageId)> builtControls, std::function<void()> historyMoved);

  // The window as it starts: the pages' start-up state is what edits are measured against.
  void startUp(const SettingsImage& image);
  // After a Load, or a Generate that wrote `image`: it is the file edits are measured against.
  // Both start a new edit history.
  void loaded(const SettingsImage& image);

  // The file edits are measured against: the one loaded or last written, else the pages'
  // start-up state.
  const SettingsImage& loadedFile() const { return loaded_; }
  // What Generate would write now.
  SettingsImage collected() const;
  // Every setting Generate would write differently from the loaded file.
  std::vector<SettingDifference> differences() const;
  // What the loaded file holds that no control can show, and what Generate writes instead.
  std::vector<UnshownValue> unshown() const;
  // How many settings the user changed since the Load: the file's values no control can show do
  // not count, the user having done nothing to them.
  int editCount() const;
  // True when nothing would be lost, or the user chose to discard the edits.
  bool mayDiscard();

  // Marks and counts, afresh.
  void refresh();
  void revert(const SettingKey& key);
  void revertAll();
  void pageDefaults(PageId page);

  bool canUndo() const { return history_.canUndo(); }
  bool canRedo() const { return history_.canRedo(); }
  // Step back or forth through the edits; what comes back is what the step undone or redone
  // did, setting by setting (nothing when there was no step to take).
  std::vector<SettingDifference> undo();
  std::vector<SettingDifference> redo();

 private:
  void markPage(PageId page, const std::vector<SettingDifference>& differences);

  wxDialog& dialog_;
  wxNotebook& tabs_;
  SettingsPages& pages_;
  std::function<wxWindow*(PageId)> builtControls_;
  std::function<void()> historyMoved_;
  EditHistory history_;
  std::vector<wxString> tabTitles_;
  // The loaded file, and what the pages showed of it right after the Load.
  SettingsImage loaded_;
  SettingsImage shown_;
  // Every title a mark was put on, with its text without the mark.
  std::map<wxWindow*, wxString> unmarkedTitles_;
};

}  // namespace kestro::gui
