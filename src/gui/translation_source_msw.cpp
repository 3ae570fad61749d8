#include <wx/uilocale.h>

#include "gui/translation_source.h"

namespace kestro::gui {

std::vector<std::string> preferredLanguages() {
  std::vector<std::string> languages;
  for (const wxString& language : wxUILocale::GetPreferredUILanguages()) {
    languages.push_back(language.utf8_string());
  }
  return languages;
}

std::unique_ptr<wxTranslationsLoader> catalogLoader() {
  // The catalogues are compiled into the program, as its layouts are, so that the one file
  // cannot lose them.
  return std::make_unique<wxResourceTranslationsLoader>();
}

}  // namespace kestro::gui
