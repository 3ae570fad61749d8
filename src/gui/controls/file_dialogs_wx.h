#pragma once

#include <wx/window.h>

#include "app/profile_commands.h"
#include "interfaces/file_dialogs.h"

namespace kestro::gui {

// A path the toolkit gives, as the file system names it.
std::filesystem::path pathFromText(const wxString& text);

// The open and save dialogs of Load and Generate as wx file dialogs, filtered to *.bin files in
// any case with a choice of all files, and those of the profiles, filtered to *.json files. A save
// dialog adds the extension to a name typed without one and asks before replacing an existing file,
// by the name it will really write.
class WxFileDialogs : public FileDialogs, public ProfileDialogs {
 public:
  explicit WxFileDialogs(wxWindow* parent);

  std::optional<std::filesystem::path> askOpenPath(
      const std::filesystem::path& startFolder, const std::filesystem::path& selectedName) override;
  std::optional<std::filesystem::path> askSavePath(const std::filesystem::path& startFolder,
                                                   std::string_view defaultName) override;
  std::optional<std::filesystem::path> askProfileToApply() override;
  std::optional<std::filesystem::path> askProfileToSave() override;

 private:
  wxWindow* parent_;
};

}  // namespace kestro::gui
