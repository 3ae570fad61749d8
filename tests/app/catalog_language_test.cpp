#include "app/catalog_language.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

namespace kestro {
namespace {

constexpr std::array<std::string_view, 10> shipped{"fr", "es",    "pt_BR", "pt", "de",
                                                   "it", "zh_CN", "zh_TW", "ru", "ja"};

struct Case {
  std::vector<std::string> preferred;
  std::optional<std::string> catalog;
};

TEST(CatalogLanguage, TheFirstLanguageWithACatalogueWinsAndEnglishNeedsNone) {
  const std::vector<Case> cases{
      {{}, std::nullopt},
      {{"C"}, std::nullopt},
      {{"POSIX"}, std::nullopt},
      {{"C.UTF-8"}, std::nullopt},
      {{"en_US.UTF-8"}, std::nullopt},
      {{"en", "de"}, std::nullopt},   // English first: the texts as written
      {{"de", "en_US.UTF-8"}, "de"},  // LANGUAGE=de over LANG=en_US
      {{"de_AT.UTF-8@euro"}, "de"},   // encoding and modifier are no part of the name
      {{"de-DE"}, "de"},              // Windows writes the region with a hyphen
      {{"pt_BR.UTF-8"}, "pt_BR"},     // Brazil has its own catalogue
      {{"pt-BR"}, "pt_BR"},
      {{"pt_PT.UTF-8"}, "pt"},  // Portugal, and every other region, the European one
      {{"pt_AO.UTF-8"}, "pt"},
      {{"nl_NL.UTF-8", "fr_BE.UTF-8"}, "fr"},  // no Dutch: the next language
      {{"nl_NL.UTF-8"}, std::nullopt},
      {{"zh_CN.UTF-8"}, "zh_CN"},
      {{"zh_SG.UTF-8"}, "zh_CN"},
      {{"zh"}, "zh_CN"},
      {{"zh-Hans-CN"}, "zh_CN"},
      {{"zh_TW.UTF-8"}, "zh_TW"},
      {{"zh_HK.UTF-8"}, "zh_TW"},
      {{"zh-Hant-TW"}, "zh_TW"},
      {{"zh-Hant"}, "zh_TW"},
      {{"ja_JP.UTF-8"}, "ja"},
      {{"ru-RU"}, "ru"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& language : c.preferred) {
      shown += language + " ";
    }
    EXPECT_EQ(catalogLanguage(c.preferred, shipped), c.catalog) << shown;
  }
}

TEST(CatalogLanguage, ALanguageWhoseCatalogueIsMissingIsPassedOver) {
  const std::array<std::string_view, 1> onlyGerman{"de"};
  const std::vector<std::string> preferred{"ja_JP.UTF-8", "de_DE.UTF-8"};
  EXPECT_EQ(catalogLanguage(preferred, onlyGerman), "de");
}

}  // namespace
}  // namespace kestro
