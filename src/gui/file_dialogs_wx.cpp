#include "gui/file_dialogs_wx.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include <system_error>

#include "app/default_extension.h"

namespace kestro::gui {
namespace {

constexpr std::string_view settingsExtension = "bin";
#ifdef __WXGTK__
// GTK matches filter patterns case-sensitively, and a camera's FAT card often names the file
// DIRUVAVER.BIN.
const wxString settingsWildcard = "Settings files (*.bin)|*.[bB][iI][nN]|All files|*";
#else
// Windows matches filters in any case already, and knows no character sets.
const wxString settingsWildcard = "Settings files (*.bin)|*.bin|All files|*";
#endif

std::filesystem::path toPath(const wxString& text) {
#ifdef __WINDOWS__
  return std::filesystem::path(text.ToStdWstring());
#else
  return std::filesystem::path(std::string(text.fn_str()));
#endif
}

wxString toText(const std::filesystem::path& path) {
#ifdef __WINDOWS__
  return wxString(path.wstring());
#else
  return wxString(path.c_str(), *wxConvFileName);
#endif
}

bool somethingIsThere(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

}  // namespace

WxFileDialogs::WxFileDialogs(wxWindow* parent) : parent_(parent) {}

std::optional<std::filesystem::path> WxFileDialogs::askOpenPath() {
  wxFileDialog dialog(parent_, "Open", wxEmptyString, wxEmptyString, settingsWildcard, wxFD_OPEN);
  if (dialog.ShowModal() != wxID_OK) {
    return std::nullopt;
  }
  // A name typed without its extension means the settings file of that name, if there is one.
  const std::filesystem::path typed = toPath(dialog.GetPath());
  const std::filesystem::path withExtension = withDefaultExtension(typed, settingsExtension);
  if (!somethingIsThere(typed) && somethingIsThere(withExtension)) {
    return withExtension;
  }
  return typed;
}

std::optional<std::filesystem::path> WxFileDialogs::askSavePath(std::string_view defaultName) {
  wxString folder;
  wxString name = wxString::FromUTF8(defaultName.data(), defaultName.size());
  // The toolkit's own overwrite prompt would only cover the name as typed, not the one with the
  // extension added, so the question is asked here; "No" goes back to the dialog.
  for (;;) {
    wxFileDialog dialog(parent_, "Save As", folder, name, settingsWildcard, wxFD_SAVE);
    if (dialog.ShowModal() != wxID_OK) {
      return std::nullopt;
    }
    const std::filesystem::path chosen =
        withDefaultExtension(toPath(dialog.GetPath()), settingsExtension);
    if (!somethingIsThere(chosen)) {
      return chosen;
    }
    wxMessageDialog question(
        parent_, toText(chosen.filename()) + " already exists.\nDo you want to replace it?",
        wxTheApp->GetAppName(), wxYES_NO | wxNO_DEFAULT | wxICON_EXCLAMATION);
    if (question.ShowModal() == wxID_YES) {
      return chosen;
    }
    folder = toText(chosen.parent_path());
    name = toText(chosen.filename());
  }
}

}  // namespace kestro::gui
