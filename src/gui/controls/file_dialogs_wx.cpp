#include "gui/controls/file_dialogs_wx.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/translation.h>

#include <system_error>

#include "files/default_extension.h"

namespace kestro::gui {
namespace {

constexpr std::string_view settingsExtension = "bin";
constexpr std::string_view profileExtension = "json";
#ifdef __WXGTK__
// GTK matches filter patterns case-sensitively, and a camera's FAT card often names the file
// DIRUVAVER.BIN.
wxString settingsWildcard() {
  return _("Settings files (*.bin)") + "|*.[bB][iI][nN]|" + _("All files") + "|*";
}
wxString profileWildcard() {
  return _("Settings profiles (*.json)") + "|*.[jJ][sS][oO][nN]|" + _("All files") + "|*";
}
#else
// Windows matches filters in any case already, and knows no character sets.
wxString settingsWildcard() {
  return _("Settings files (*.bin)") + "|*.bin|" + _("All files") + "|*";
}
wxString profileWildcard() {
  return _("Settings profiles (*.json)") + "|*.json|" + _("All files") + "|*";
}
#endif

wxString toText(const std::filesystem::path& path) {
#ifdef __WINDOWS__
  return wxString(path.wstring());
#else
  return wxString(path.c_str(), *wxConvFileName);
#endif
}

// The path the user chose, or nothing when the toolkit could not hand the name over: it turns a
// name that is not valid in the file name encoding into an empty text, and an empty path would
// otherwise become a file named ".bin" in the working folder.
std::optional<std::filesystem::path> chosenPath(wxWindow* parent, const wxFileDialog& dialog) {
  const wxString text = dialog.GetPath();
  if (text.empty()) {
    wxMessageBox(_("The chosen file's name cannot be used: it is not valid text in the system's "
                   "file name encoding. Rename the file or choose another one."),
                 wxTheApp->GetAppName(), wxOK | wxICON_EXCLAMATION, parent);
    return std::nullopt;
  }
  return pathFromText(text);
}

bool somethingIsThere(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

std::optional<std::filesystem::path> askToOpen(wxWindow* parent, const wxString& title,
                                               const wxString& wildcard, std::string_view extension,
                                               const std::filesystem::path& startFolder = {},
                                               const std::filesystem::path& selectedName = {}) {
  wxFileDialog dialog(parent, title, toText(startFolder), toText(selectedName), wildcard,
                      wxFD_OPEN);
  if (dialog.ShowModal() != wxID_OK) {
    return std::nullopt;
  }
  const std::optional<std::filesystem::path> chosen = chosenPath(parent, dialog);
  if (!chosen) {
    return std::nullopt;
  }
  // A name typed without its extension means the file of that name, if there is one.
  const std::filesystem::path& typed = *chosen;
  const std::filesystem::path withExtension = withDefaultExtension(typed, extension);
  if (!somethingIsThere(typed) && somethingIsThere(withExtension)) {
    return withExtension;
  }
  return typed;
}

std::optional<std::filesystem::path> askToSave(wxWindow* parent, const wxString& title,
                                               std::string_view defaultName,
                                               const wxString& wildcard, std::string_view extension,
                                               const std::filesystem::path& startFolder = {}) {
  wxString folder = toText(startFolder);
  wxString name = wxString::FromUTF8(defaultName.data(), defaultName.size());
  // The toolkit's own overwrite prompt would only cover the name as typed, not the one with the
  // extension added, so the question is asked here; "No" goes back to the dialog.
  for (;;) {
    wxFileDialog dialog(parent, title, folder, name, wildcard, wxFD_SAVE);
    if (dialog.ShowModal() != wxID_OK) {
      return std::nullopt;
    }
    const std::optional<std::filesystem::path> given = chosenPath(parent, dialog);
    if (!given) {
      continue;
    }
    const std::filesystem::path chosen = withDefaultExtension(*given, extension);
    if (!somethingIsThere(chosen)) {
      return chosen;
    }
    wxMessageDialog question(parent,
                             wxString::Format(_("%s already exists.\nDo you want to replace it?"),
                                              toText(chosen.filename())),
                             wxTheApp->GetAppName(), wxYES_NO | wxNO_DEFAULT | wxICON_EXCLAMATION);
    if (question.ShowModal() == wxID_YES) {
      return chosen;
    }
    folder = toText(chosen.parent_path());
    name = toText(chosen.filename());
  }
}

}  // namespace

std::filesystem::path pathFromText(const wxString& text) {
#ifdef __WINDOWS__
  return std::filesystem::path(text.ToStdWstring());
#else
  return std::filesystem::path(std::string(text.fn_str()));
#endif
}

WxFileDialogs::WxFileDialogs(wxWindow* parent) : parent_(parent) {}

std::optional<std::filesystem::path> WxFileDialogs::askOpenPath(
    const std::filesystem::path& startFolder, const std::filesystem::path& selectedName) {
  return askToOpen(parent_, _("Open"), settingsWildcard(), settingsExtension, startFolder, selectedName);
}

std::optional<std::filesystem::path> WxFileDialogs::askSavePath(
    const std::filesystem::path& startFolder, std::string_view defaultName) {
  return askToSave(parent_, _("Save As"), defaultName, settingsWildcard(), settingsExtension,
                   startFolder);
}

std::optional<std::filesystem::path> WxFileDialogs::askProfileToApply() {
  return askToOpen(parent_, _("Apply Profile"), profileWildcard(), profileExtension);
}

std::optional<std::filesystem::path> WxFileDialogs::askProfileToSave() {
  return askToSave(parent_, _("Save Profile"), "settings.json", profileWildcard(),
                   profileExtension);
}

}  // namespace kestro::gui
