#include <windows.h>
#include <wx/string.h>

#include <cwchar>

#include "gui/language/translation_source.h"

namespace kestro::gui {

std::vector<std::string> preferredLanguages() {
  // Asked of Windows itself: wx 3.2.2 asks only from Windows 10 on and, below it, drops the
  // answer it gets, so that the program would stay English on Windows 7 and under wine.
  std::vector<std::string> languages;
  ULONG count = 0;
  ULONG size = 0;
  if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) == FALSE ||
      size == 0) {
    return languages;
  }
  std::wstring names(size, L'\0');
  if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size) == FALSE) {
    return languages;
  }
  // One name after another, each ended by a NUL, the list by an empty name.
  for (const wchar_t* name = names.c_str(); *name != L'\0'; name += std::wcslen(name) + 1) {
    languages.push_back(wxString(name).utf8_string());
  }
  return languages;
}

std::unique_ptr<wxTranslationsLoader> catalogLoader() {
  // The catalogues are compiled into the program, as its layouts are, so that the one file
  // cannot lose them.
  return std::make_unique<wxResourceTranslationsLoader>();
}

}  // namespace kestro::gui
