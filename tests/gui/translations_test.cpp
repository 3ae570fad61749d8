#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/textctrl.h>
#include <wx/translation.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/setting_keys.h"
#include "app/transfer_image.h"
#include "gui/controls/control_ids.h"
#include "gui/language/texts_from_below.h"
#include "gui/language/translation_source.h"
#include "gui/language/translations.h"
#include "gui/language/value_words.h"
#include "gui_test_support.h"
#include "interfaces/status_line.h"
#include "settings/list_tables.h"
#include "settings/settings_image.h"
#include "support/temp_folder.h"

namespace kestro::test {
namespace {

class Translations : public testing::TestWithParam<std::string> {};

// What the window shows of a text from below: the status line's text once it is set.
class ShownStatus : public StatusLine {
 public:
  void setText(std::string_view text) override { shown = gui::translated(text).utf8_string(); }
  std::string shown;
};

// The Language list names each language in its own tongue, yet a Load selects the item the file
// stores and a Generate writes it back: the list is looked up by the camera's own texts, never by
// the translated ones.
TEST_P(Translations, TheLanguageListShowsItsOwnNamesAndKeepsTheStoredIndex) {
  const InLanguage language(GetParam());
  ShownMainDialog main;
  SettingsPages pages{main.general().logic(), main.video1080().logic(), main.video720().logic(),
                      main.photo().logic(), main.advanced().logic()};
  auto& list = gui::controlById<wxChoice>(main.general(), gui::general_page_ids::languageList);
  ShownStatus status;
  for (int index = 0; index < static_cast<int>(languageNames.size()); ++index) {
    SettingsImage image;
    image.reset();
    image.body().set(Field::language, index);
    showImage(image, pages, status);
    EXPECT_EQ(list.GetSelection(), index);
    image.body().set(Field::language, -1);
    collectImage(image, pages);
    EXPECT_EQ(image.body().get(Field::language), index);
  }
  const std::vector<std::string> english{"English",     "France",  "Espana",    "Portuguesa",
                                         "Deutschland", "Italy",   "S Chinese", "T Chinese",
                                         "Russian",     "Japanese"};
  const std::vector<std::string> ownNames{"English", "Français", "Español",  "Português",
                                          "Deutsch", "Italiano", "简体中文", "繁體中文",
                                          "Русский", "日本語"};
  std::vector<std::string> shown;
  for (unsigned int item = 0; item < list.GetCount(); ++item) {
    shown.push_back(list.GetString(item).utf8_string());
  }
  EXPECT_EQ(shown, GetParam() == "en" ? english : ownNames);
}

// The status line after a Load names the firmware read from the file, in the sentence of the
// user's language; a message that quotes a file and a system error stays English whole rather
// than half translated, and English is as it always was.
TEST_P(Translations, TextsFromBelowAreShownInTheUsersLanguage) {
  const InLanguage language(GetParam());
  ShownStatus status;
  status.setText("KESTRO Configuration! FW ver:V1.0%s");
  const std::string firmware = status.shown;
  status.setText("Please Plug KESTRO-HD Device!");
  const std::string absent = status.shown;
  status.setText("Cannot open a.bin: Permission denied");
  EXPECT_EQ(status.shown, "Cannot open a.bin: Permission denied");
  // The refusal: its headline and its reason each in the user's words, the system's own reason
  // inside the sentence as the system gave it.
  const std::string refusal =
      gui::translated(
          "Please open correct USB device!\nThe USB device list could not be read: "
          "Not a directory.")
          .utf8_string();
  EXPECT_NE(refusal.find("\n"), std::string::npos);
  EXPECT_NE(refusal.find("Not a directory"), std::string::npos);
  if (GetParam() == "en") {
    EXPECT_EQ(refusal,
              "Please open correct USB device!\nThe USB device list could not be read: Not a "
              "directory.");
    EXPECT_EQ(firmware, "KESTRO Configuration! FW ver:V1.0%s");
    EXPECT_EQ(absent, "Please Plug KESTRO-HD Device!");
    return;
  }
  EXPECT_EQ(firmware,
            wxString::Format(wxGetTranslation("KESTRO Configuration! FW ver:%s"), "V1.0%s")
                .utf8_string());
  EXPECT_NE(firmware.find("V1.0%s"), std::string::npos);
  EXPECT_EQ(refusal,
            (wxGetTranslation("Please open correct USB device!") + "\n" +
             wxString::Format(wxGetTranslation("The USB device list could not be read: %s."),
                              "Not a directory"))
                .utf8_string());
  EXPECT_EQ(refusal.find("could not be read"), std::string::npos);
  for (const char* text : gui::textsFromBelow) {
    if (std::string_view(text) == "English") {
      continue;  // English is called so in every language's list
    }
    EXPECT_NE(gui::translated(text), wxString::FromUTF8(text))
        << text << " has no translation in " << GetParam();
  }
}

// The words a control shows for each of its choices, in the order of `key.names` for a list or
// a slider: a button's label, a list's items, the labels beside a slider's ticks.
std::vector<wxString> shownChoices(ShownMainDialog& main, const SettingKey& key) {
  using namespace gui::advanced_page_ids;
  wxWindow& page = main.pageControls(static_cast<int>(key.page));
  std::vector<wxString> shown;
  if (key.kind == KeyKind::optionGroup) {
    for (const CodeButton& button : key.group->buttons) {
      shown.push_back(page.FindWindow(button.controlId)->GetLabel());
    }
  } else if (key.kind == KeyKind::list) {
    wxChoice* list = nullptr;  // a page has one list at most
    for (wxWindow* child : page.GetChildren()) {
      list = list != nullptr ? list : dynamic_cast<wxChoice*>(child);
    }
    EXPECT_NE(list, nullptr) << key.name;
    for (unsigned int item = 0; item < list->GetCount(); ++item) {
      shown.push_back(list->GetString(item));
    }
  } else if (key.kind == KeyKind::slider) {
    const std::array sliderIds{sharpnessSlider, whiteBalanceSlider, colorOptionSlider,
                               exposureSlider,  saturationSlider,   contrastSlider};
    auto* slider = page.FindWindow(sliderIds.at(static_cast<std::size_t>(key.slider)));
    for (const wxSizerItem* label :
         slider->GetContainingSizer()->GetItem(1)->GetSizer()->GetChildren()) {
      shown.push_back(label->GetWindow()->GetLabel());
    }
  }
  return shown;
}

// A sentence that names a value (the review, the information bar, a change's description) names
// it by the word its control shows, context included ("Low" on a quality button agrees with
// "quality", "OFF" among times is not a switch's, Contrast's positions agree with "contrast"); a
// code no choice stands for and the clock are said in words, not "#9" or ISO.
TEST_P(Translations, ValuesAreNamedByTheWordsTheirControlsShow) {
  const InLanguage language(GetParam());
  ShownMainDialog main;
  for (const SettingKey& key : settingKeys()) {
    if (key.kind == KeyKind::clock) {
      continue;
    }
    std::vector<wxString> named;
    if (key.kind == KeyKind::optionGroup) {
      for (const CodeButton& button : key.group->buttons) {
        named.push_back(gui::valueInWords(key, button.label));
      }
    } else {
      for (const std::string_view name : key.names) {
        named.push_back(gui::valueInWords(key, name));
      }
    }
    EXPECT_EQ(named, shownChoices(main, key)) << key.name;
  }
  const wxString code = gui::valueInWords(*findKey("photo.photo_quality"), "#9");
  EXPECT_EQ(code.Find('#'), wxNOT_FOUND);
  EXPECT_NE(code.Find('9'), wxNOT_FOUND);
  const wxString clock = gui::valueInWords(*findKey("general.clock"), "2026-12-17T09:41:05");
  EXPECT_EQ(clock.Find("2026-12-17T"), wxNOT_FOUND) << clock;
  EXPECT_NE(clock.Find("2026"), wxNOT_FOUND) << clock;
  const auto words = [](const char* key, std::string_view value) {
    return gui::valueInWords(*findKey(key), value);
  };
  // A clock the camera cannot hold is said to be no date, in the language, with the file's
  // numbers kept; so is one past the pickers' years.
  const wxString noDate = "No valid date (the file holds %s)";
  if (GetParam() != "en") {
    EXPECT_NE(wxGetTranslation(noDate), noDate);
  }
  for (const char* odd : {"-2147483648--2147483648--2147483648T-2147483648:-2147483648:-2147483648",
                          "2051-01-01T00:00:00", "2026-13-01T00:00:00"}) {
    EXPECT_EQ(gui::valueInWords(*findKey("general.clock"), odd),
              wxString::Format(wxGetTranslation(noDate), odd));
  }
  if (GetParam() == "en") {
    EXPECT_EQ(words("photo.photo_quality", "Low"), "Low");
  } else if (GetParam() == "es" || GetParam() == "it" || GetParam() == "pt" ||
             GetParam() == "pt_BR" || GetParam() == "ru" || GetParam() == "fr") {
    // Quality is feminine (neuter in Russian), contrast masculine, sharpness feminine: each
    // "Low" and "High" agrees with its own word.
    EXPECT_NE(words("photo.photo_quality", "Low"), words("advanced.contrast", "Low"));
    EXPECT_NE(words("advanced.contrast", "High"), words("advanced.sharpness", "High"));
  }
  if (GetParam() != "en" && GetParam() != "ja") {
    // "OFF" among times says that no time is used, not a switch's state.
    EXPECT_NE(words("photo.self_timer", "OFF"), words("photo.photo_stamp", "OFF"));
  }
}

// Catalogues come from the program's own folders only, whatever LC_PATH names: a catalogue there
// is not read for a language the program lacks.
TEST(CatalogLoader, ReadsNothingFromOutsideTheProgramsOwnFolders) {
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  const std::filesystem::path german =
      program.parent_path() / "locale/de/LC_MESSAGES/kestro-config.mo";
  ASSERT_TRUE(std::filesystem::exists(german));
  TempFolder elsewhere;
  std::filesystem::create_directories(elsewhere / "xx" / "LC_MESSAGES");
  std::filesystem::copy_file(german, elsewhere / "xx" / "LC_MESSAGES" / "kestro-config.mo");
  ::setenv("LC_PATH", elsewhere.path().c_str(), 1);
  for (const auto& [language, found] : {std::pair("xx", false), std::pair("de", true)}) {
    wxTranslations translations;
    translations.SetLoader(gui::catalogLoader().release());
    translations.SetLanguage(language);
    EXPECT_EQ(translations.AddCatalog("kestro-config", wxLANGUAGE_ENGLISH_US), found) << language;
    EXPECT_EQ(translations.GetAvailableTranslations("kestro-config").Index(language) != wxNOT_FOUND,
              found)
        << language;
  }
  ::unsetenv("LC_PATH");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Translations, testing::ValuesIn(windowLanguages()),
                         LanguageName());

}  // namespace
}  // namespace kestro::test
