#include <wx/dir.h>
#include <wx/filename.h>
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

// Reads catalogues from the program's own folders only: installed, share/locale beside bin/
// (wherever the package put both); in the build tree, locale/ beside the program. wx's own loader
// looks further, wherever LC_PATH and wx's own install prefix point, which a user's environment
// could use to change what the window says.
class OwnCatalogLoader : public wxTranslationsLoader {
 public:
  wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& language) override {
    for (const wxString& folder : folders()) {
      const wxString file = folder + "/" + language + "/LC_MESSAGES/" + domain + ".mo";
      if (wxFileName::FileExists(file)) {
        return wxMsgCatalog::CreateFromFile(file, domain);
      }
    }
    return nullptr;
  }

  wxArrayString GetAvailableTranslations(const wxString& domain) const override {
    wxArrayString languages;
    for (const wxString& folder : folders()) {
      wxDir dir(folder);
      wxString language;
      for (bool more = dir.IsOpened() && dir.GetFirst(&language, {}, wxDIR_DIRS); more;
           more = dir.GetNext(&language)) {
        if (wxFileName::FileExists(folder + "/" + language + "/LC_MESSAGES/" + domain + ".mo") &&
            languages.Index(language) == wxNOT_FOUND) {
          languages.Add(language);
        }
      }
    }
    return languages;
  }

 private:
  static std::vector<wxString> folders() {
    const wxString program = wxPathOnly(wxStandardPaths::Get().GetExecutablePath());
    return {program + "/../share/locale", program + "/locale"};
  }
};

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
  return std::make_unique<OwnCatalogLoader>();
}

}  // namespace kestro::gui
