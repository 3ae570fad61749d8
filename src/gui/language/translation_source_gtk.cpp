#include <wx/stdpaths.h>

#include <cstdlib>
#include <string_view>

#include "gui/language/translation_source.h"

namespace kestro::gui {
namespace {

std::string_view variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

std::vector<std::string> preferredLanguages() {
  // gettext's order: LANGUAGE's list first, then the locale that LC_ALL, LC_MESSAGES or LANG
  // names, the first of them that is set.
  std::vector<std::string> languages;
  std::string_view list = variable("LANGUAGE");
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    if (colon != 0) {
      languages.emplace_back(list.substr(0, colon));
    }
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const std::string_view locale = variable(name); !locale.empty()) {
      languages.emplace_back(locale);
      break;
    }
  }
  return languages;
}

std::unique_ptr<wxTranslationsLoader> catalogLoader() {
  // Installed, the catalogues are in share/locale beside bin/ (wherever the package put both);
  // in the build tree, the build leaves them in locale/ beside the program.
  static const bool added = [] {
    const wxString folder = wxPathOnly(wxStandardPaths::Get().GetExecutablePath());
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(folder + "/../share/locale");
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(folder + "/locale");
    return true;
  }();
  static_cast<void>(added);
  return std::make_unique<wxFileTranslationsLoader>();
}

}  // namespace kestro::gui
