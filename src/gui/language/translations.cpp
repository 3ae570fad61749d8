#include "gui/language/translations.h"

#include <wx/intl.h>

#include <optional>
#include <vector>

#include "app/catalog_language.h"
#include "gui/language/texts_from_below.h"
#include "gui/language/translation_source.h"
#include "gui/shipped_catalogs.h"

namespace kestro::gui {
namespace {

constexpr const char* catalogDomain = "kestro-config";

}  // namespace

void startTranslations() {
  // The catalogues the build made are known, so choosing one reads no folder, and English, which
  // needs none, loads nothing.
  if (const std::optional<std::string> catalog =
          catalogLanguage(preferredLanguages(), shippedCatalogs)) {
    useLanguage(*catalog);
  }
}

void useLanguage(const std::string& catalog) {
  if (catalog == "en") {
    wxTranslations::Set(nullptr);
    return;
  }
  auto* translations = new wxTranslations;
  translations->SetLoader(catalogLoader().release());
  translations->SetLanguage(wxString::FromUTF8(catalog));
  translations->AddCatalog(catalogDomain, wxLANGUAGE_ENGLISH_US);
  wxTranslations::Set(translations);
}

wxString translated(std::string_view utf8Text) {
  for (const PrefixedText& text : prefixedTextsFromBelow) {
    const std::string_view prefix = text.prefix;
    if (utf8Text.starts_with(prefix)) {
      const std::string_view value = utf8Text.substr(prefix.size());
      return wxString::Format(wxGetTranslation(text.format),
                              wxString::FromUTF8(value.data(), value.size()));
    }
  }
  return wxGetTranslation(wxString::FromUTF8(utf8Text.data(), utf8Text.size()));
}

}  // namespace kestro::gui
