#pragma once

#include <wx/window.h>

#include "app/file_dialogs.h"

namespace kestro::gui {

// The open and save dialogs of Load and Generate as wx file dialogs, filtered to *.bin files in
// any case, with a choice of all files. The save dialog adds ".bin" to a name typed without an
// extension and asks before replacing an existing file, by the name it will really write.
class WxFileDialogs : public FileDialogs {
 public:
  explicit WxFileDialogs(wxWindow* parent);

  std::optional<std::filesystem::path> askOpenPath() override;
  std::optional<std::filesystem::path> askSavePath(std::string_view defaultName) override;

 private:
  wxWindow* parent_;
};

}  // namespace kestro::gui
