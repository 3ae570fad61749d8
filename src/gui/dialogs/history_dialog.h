#pragma once

#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "app/kept_copies_history.h"
#include "gui/dialogs/differences_table.h"
#include "interfaces/file_dialogs.h"
#include "interfaces/message_sink.h"
#include "settings/settings_image.h"

namespace kestro::gui {

// "History...": the kept copies of the files the program replaced, newest first, with when each
// was kept, the name and folder of the file it replaced and its firmware text; a check box keeps
// only those of the file the window shows. The selected copy's settings are set against the loaded
// file's in the review's table. "Load" loads the copy into the window; "Restore" writes it back
// over the file it replaced, after asking, or over a file the user chooses when that is not known.
class HistoryDialog : public wxDialog {
 public:
  struct Actions {
    // Loads the copy as Load does; true when the window now shows it, which closes the dialog.
    std::function<bool(const KeptCopyEntry&)> load;
    // Writes the copy over `target` through the one safe save, telling `messages` what went
    // wrong; true when it was written and verified.
    std::function<bool(const KeptCopyEntry&, const std::filesystem::path& target,
                       MessageSink& messages)>
        restore;
  };

  // The copies in `folder`, set against `loaded`. `shownFile` is the file the window shows (the
  // one loaded or last written, else the card's), which the check box filters to; without one the
  // box is off and disabled.
  HistoryDialog(wxWindow& parent, std::filesystem::path folder, const SettingsImage& loaded,
                std::optional<std::filesystem::path> shownFile, FileDialogs& fileDialogs,
                Actions actions);

  wxListCtrl& copies() { return *copies_; }
  DifferencesTable& differences() { return *differences_; }
  wxCheckBox& onlyShownFile() { return *onlyShownFile_; }
  wxButton& loadButton() { return *loadButton_; }
  wxButton& restoreButton() { return *restoreButton_; }
  // The copy of row `row`; nothing for a row that lists none.
  const KeptCopyEntry* entry(long row) const;

  // Lists the copies again, as the check box says.
  void fill();
  // What "Load" and "Restore" do with the selected copy.
  void loadSelected();
  void restoreSelected();

 private:
  long selectedRow() const;
  void showSelected();
  // Sizes the lists' columns to their contents and the dialog to the lists, inside the screen.
  void fitToContents();

  std::filesystem::path folder_;
  const SettingsImage& loaded_;
  std::optional<std::filesystem::path> shownFile_;
  FileDialogs& fileDialogs_;
  Actions actions_;
  std::vector<KeptCopyEntry> entries_;
  wxListCtrl* copies_ = nullptr;
  wxCheckBox* onlyShownFile_ = nullptr;
  DifferencesTable* differences_ = nullptr;
  wxButton* loadButton_ = nullptr;
  wxButton* restoreButton_ = nullptr;
};

}  // namespace kestro::gui
