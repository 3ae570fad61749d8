#include <wx/translation.h>

#include "gui/controls/file_dialog_texts.h"
#include "gui/controls/file_dialogs_wx.h"

namespace kestro::gui {

// GTK matches filter patterns case-sensitively, and a camera's FAT card often names the file
// DIRUVAVER.BIN.
wxString settingsWildcard() {
  return _("Settings files (*.bin)") + "|*.[bB][iI][nN]|" + _("All files") + "|*";
}

wxString profileWildcard() {
  return _("Settings profiles (*.json)") + "|*.[jJ][sS][oO][nN]|" + _("All files") + "|*";
}

wxString toText(const std::filesystem::path& path) {
  return wxString(path.c_str(), *wxConvFileName);
}

std::filesystem::path pathFromText(const wxString& text) {
  return std::filesystem::path(std::string(text.fn_str()));
}

}  // namespace kestro::gui
