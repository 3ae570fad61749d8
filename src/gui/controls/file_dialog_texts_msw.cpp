#include <wx/translation.h>

#include "gui/controls/file_dialog_texts.h"
#include "gui/controls/file_dialogs_wx.h"

namespace kestro::gui {

// Windows matches filters in any case already, and knows no character sets.
wxString settingsWildcard() {
  return _("Settings files (*.bin)") + "|*.bin|" + _("All files") + "|*";
}

wxString profileWildcard() {
  return _("Settings profiles (*.json)") + "|*.json|" + _("All files") + "|*";
}

wxString toText(const std::filesystem::path& path) {
  return wxString(path.wstring());
}

std::filesystem::path pathFromText(const wxString& text) {
  return std::filesystem::path(text.ToStdWstring());
}

}  // namespace kestro::gui
