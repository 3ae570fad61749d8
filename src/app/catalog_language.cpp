/*
 * Reduces each preferred locale name to a plain form, then looks for a catalogue under the full
 * name and next under the bare language. The first entry with either one wins, so order matters
 * more than an exact match. English, C or POSIX ends the search at once, even if later entries
 * have a catalogue.
 */
#include "app/catalog_language.h"

#include <algorithm>
#include <string_view>

namespace kestro {
namespace {

// "de_DE.UTF-8@euro" and "de-DE" both become "de_DE"; "zh-Hant-TW" becomes "zh_Hant_TW".
std::string plainName(std::string_view name) {
  // With neither '.' nor '@' the search gives npos, and substr keeps the whole name.
  name = name.substr(0, name.find_first_of(".@"));
  std::string plain(name);
  std::replace(plain.begin(), plain.end(), '-', '_');
  return plain;
}

std::string_view languagePart(std::string_view name) {
  return name.substr(0, name.find('_'));
}

// Chinese is written in two scripts; a region or script names which one a reader expects.
std::string chineseCatalog(std::string_view name) {
  const bool traditional = name.find("Hant") != std::string_view::npos || name.ends_with("_TW") ||
                           name.ends_with("_HK") || name.ends_with("_MO");
  return traditional ? "zh_TW" : "zh_CN";
}

}  // namespace

std::optional<std::string> catalogLanguage(std::span<const std::string> preferred,
                                           std::span<const std::string_view> available) {
  const auto has = [&](std::string_view name) {
    return std::find(available.begin(), available.end(), name) != available.end();
  };
  for (const std::string& entry : preferred) {
    const std::string name = plainName(entry);
    const std::string language(languagePart(name));
    if (language == "en" || language == "C" || language == "POSIX") {
      return std::nullopt;
    }
    // "zh-Hant-HK" asks for "zh_TW"; "pt_BR" asks for itself, then for "pt" below.
    const std::string wanted = language == "zh" ? chineseCatalog(name) : name;
    if (has(wanted)) {
      return wanted;
    }
    if (has(language)) {
      return language;
    }
  }
  return std::nullopt;
}

}  // namespace kestro
