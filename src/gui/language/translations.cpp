#include "gui/language/translations.h"

#include <wx/intl.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "app/catalog_language.h"
#include "gui/language/shipped_catalogs.h"
#include "gui/language/texts_from_below.h"
#include "gui/language/translation_source.h"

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

namespace {

wxString fromUtf8(std::string_view text) {
  return wxString::FromUTF8(text.data(), text.size());
}

// One line from below in the catalogue's words: a fixed text, or a format whose value is kept as
// it came. Nothing when the catalogue has no entry for it.
std::optional<wxString> translatedLine(const wxTranslations& translations, std::string_view line) {
  for (const std::string_view format : formatsFromBelow) {
    const std::size_t value = format.find("%s");
    const std::string_view before = format.substr(0, value);
    const std::string_view after = format.substr(value + 2);
    if (line.size() >= before.size() + after.size() && line.starts_with(before) &&
        line.ends_with(after)) {
      const std::string_view shown =
          line.substr(before.size(), line.size() - before.size() - after.size());
      return wxString::Format(wxGetTranslation(fromUtf8(format)), fromUtf8(shown));
    }
  }
  if (const wxString* found = translations.GetTranslatedString(fromUtf8(line)); found != nullptr) {
    return *found;
  }
  return std::nullopt;
}

}  // namespace

wxString translated(std::string_view utf8Text) {
  const wxTranslations* translations = wxTranslations::Get();
  if (translations == nullptr) {
    return fromUtf8(utf8Text);
  }
  // Each line is a sentence of its own (the refusal's headline and its reason); the text is
  // translated when every line is, else shown as it came rather than half translated.
  wxString shown;
  for (std::size_t start = 0; start <= utf8Text.size();) {
    const std::size_t end = std::min(utf8Text.find('\n', start), utf8Text.size());
    const std::optional<wxString> line =
        translatedLine(*translations, utf8Text.substr(start, end - start));
    if (!line) {
      return fromUtf8(utf8Text);
    }
    shown += (start == 0 ? wxString() : wxString("\n")) + *line;
    start = end + 1;
  }
  return shown;
}

}  // namespace kestro::gui
