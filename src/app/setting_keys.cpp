#include "app/setting_keys.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>

#include "pages/general_settings_groups.h"
#include "pages/photo_settings_groups.h"
#include "pages/video_settings_groups.h"
#include "settings/list_tables.h"

namespace kestro {
namespace {

constexpr SettingKey groupKey(std::string_view name, Field field, PageId page,
                              const OptionGroup& group) {
  return {name, KeyKind::optionGroup, page, field, &group, {}, AdvancedSlider::sharpness};
}

constexpr SettingKey listKey(std::string_view name, Field field, PageId page,
                             std::span<const std::string_view> names) {
  return {name, KeyKind::list, page, field, nullptr, names, AdvancedSlider::sharpness};
}

constexpr SettingKey sliderKey(std::string_view name, Field field, AdvancedSlider slider) {
  return {name,  KeyKind::slider, PageId::advanced,
          field, nullptr,         sliderRow(slider).positionLabels,
          slider};
}

constexpr SettingKey clockKey(std::string_view name) {
  return {name, KeyKind::clock,           PageId::general, Field::clockYear, nullptr,
          {},   AdvancedSlider::sharpness};
}

// clang-format off
constexpr std::array keys{
    // name                              field                          page / list / slider, group
    listKey("general.language",          Field::language,               PageId::general,   languageNames),
    clockKey("general.clock"),
    groupKey("general.video_type",       Field::videoType,              PageId::general,   groupRow(generalGroups, GeneralGroup::videoType)),
    groupKey("general.image_flip",       Field::imageFlip,              PageId::general,   groupRow(generalGroups, GeneralGroup::imageFlip)),
    groupKey("general.light_frequency",  Field::lightFrequency,         PageId::general,   groupRow(generalGroups, GeneralGroup::lightFrequency)),
    groupKey("general.tv_mode",          Field::tvMode,                 PageId::general,   groupRow(generalGroups, GeneralGroup::tvMode)),
    groupKey("general.power_on_auto_recording", Field::powerOnRecording, PageId::general,  groupRow(generalGroups, GeneralGroup::powerOnRecording)),
    groupKey("general.auto_power_off",   Field::autoPowerOff,           PageId::general,   groupRow(generalGroups, GeneralGroup::autoPowerOff)),
    groupKey("general.date_format",      Field::dateFormat,             PageId::general,   groupRow(generalGroups, GeneralGroup::dateFormat)),

    groupKey("video1080.movie_quality",  Field::video1080Quality,       PageId::video1080, groupRow(video1080Groups, VideoGroup::movieQuality)),
    groupKey("video1080.loop_recording", Field::video1080LoopRecording, PageId::video1080, groupRow(video1080Groups, VideoGroup::loopRecording)),
    groupKey("video1080.movie_cycle",    Field::video1080Cycle,         PageId::video1080, groupRow(video1080Groups, VideoGroup::movieCycle)),
    groupKey("video1080.movie_wdr",      Field::video1080Wdr,           PageId::video1080, groupRow(video1080Groups, VideoGroup::movieWdr)),
    groupKey("video1080.audio",          Field::video1080Audio,         PageId::video1080, groupRow(video1080Groups, VideoGroup::audio)),
    groupKey("video1080.date_stamp",     Field::video1080DateStamp,     PageId::video1080, groupRow(video1080Groups, VideoGroup::dateStamp)),
    listKey("video1080.time_lapse",      Field::video1080TimeLapse,     PageId::video1080, timeLapseNames),

    groupKey("video720.frame_rate",      Field::video720FrameRate,      PageId::video720,  groupRow(video720Groups, VideoGroup::frameRate)),
    groupKey("video720.movie_quality",   Field::video720Quality,        PageId::video720,  groupRow(video720Groups, VideoGroup::movieQuality)),
    groupKey("video720.loop_recording",  Field::video720LoopRecording,  PageId::video720,  groupRow(video720Groups, VideoGroup::loopRecording)),
    groupKey("video720.movie_cycle",     Field::video720Cycle,          PageId::video720,  groupRow(video720Groups, VideoGroup::movieCycle)),
    groupKey("video720.movie_wdr",       Field::video720Wdr,            PageId::video720,  groupRow(video720Groups, VideoGroup::movieWdr)),
    groupKey("video720.audio",           Field::video720Audio,          PageId::video720,  groupRow(video720Groups, VideoGroup::audio)),
    groupKey("video720.date_stamp",      Field::video720DateStamp,      PageId::video720,  groupRow(video720Groups, VideoGroup::dateStamp)),
    listKey("video720.time_lapse",       Field::video720TimeLapse,      PageId::video720,  timeLapseNames),

    groupKey("photo.photo_size",         Field::photoSize,              PageId::photo,     groupRow(photoGroups, PhotoGroup::photoSize)),
    groupKey("photo.photo_quality",      Field::photoQuality,           PageId::photo,     groupRow(photoGroups, PhotoGroup::photoQuality)),
    groupKey("photo.photo_stamp",        Field::photoStamp,             PageId::photo,     groupRow(photoGroups, PhotoGroup::photoStamp)),
    groupKey("photo.self_timer",         Field::selfTimer,              PageId::photo,     groupRow(photoGroups, PhotoGroup::selfTimer)),
    groupKey("photo.continue_shot",      Field::continuousShot,         PageId::photo,     groupRow(photoGroups, PhotoGroup::continuousShot)),

    sliderKey("advanced.sharpness",      Field::sharpness,              AdvancedSlider::sharpness),
    sliderKey("advanced.exposure",       Field::exposure,               AdvancedSlider::exposure),
    sliderKey("advanced.contrast",       Field::contrast,               AdvancedSlider::contrast),
    sliderKey("advanced.saturation",     Field::saturation,             AdvancedSlider::saturation),
    sliderKey("advanced.color_option",   Field::colorOption,            AdvancedSlider::colorOption),
    sliderKey("advanced.white_balance",  Field::whiteBalance,           AdvancedSlider::whiteBalance),
};
// clang-format on

// The earliest and latest dates the window's date picker takes.
constexpr int firstYear = 2000;
constexpr int lastYear = 2050;
constexpr std::size_t longestQuoted = 40;

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::optional<std::int32_t> codeOfLabel(const SettingKey& key, std::string_view text) {
  if (key.kind == KeyKind::optionGroup) {
    for (const CodeButton& button : key.group->buttons) {
      if (button.label == text) {
        return button.code;
      }
    }
    for (const CodeButton& button : key.group->buttons) {
      if (equalIgnoringCase(button.label, text)) {
        return button.code;
      }
    }
    return std::nullopt;
  }
  for (std::size_t index = 0; index < key.names.size(); ++index) {
    if (key.names[index] == text) {
      return static_cast<std::int32_t>(index);
    }
  }
  for (std::size_t index = 0; index < key.names.size(); ++index) {
    if (equalIgnoringCase(key.names[index], text)) {
      return static_cast<std::int32_t>(index);
    }
  }
  return std::nullopt;
}

std::optional<std::int32_t> wholeNumber(std::string_view text) {
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    return std::nullopt;
  }
  return number;
}

std::optional<std::int32_t> codeFor(const SettingKey& key, std::string_view text) {
  if (const auto code = codeOfLabel(key, text)) {
    return code;
  }
  if (text.starts_with('#')) {
    if (const auto code = wholeNumber(text.substr(1)); code && labelFor(key, *code)) {
      return code;
    }
  }
  return std::nullopt;
}

bool isLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
  constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

// Fixed-width digits only: "2026-12-16T14:30:00", "2026-12-16 14:30:00" or without the seconds.
std::optional<CameraClock> parseDateTime(std::string_view text) {
  if (text.size() != 16 && text.size() != 19) {
    return std::nullopt;
  }
  const auto digits = [text](std::size_t at, std::size_t count) -> std::optional<std::int32_t> {
    const std::string_view part = text.substr(at, count);
    if (!std::all_of(part.begin(), part.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
      return std::nullopt;
    }
    return wholeNumber(part);
  };
  if (text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') || text[13] != ':' ||
      (text.size() == 19 && text[16] != ':')) {
    return std::nullopt;
  }
  const auto year = digits(0, 4);
  const auto month = digits(5, 2);
  const auto day = digits(8, 2);
  const auto hour = digits(11, 2);
  const auto minute = digits(14, 2);
  const auto second = text.size() == 19 ? digits(17, 2) : std::optional<std::int32_t>(0);
  if (!year || !month || !day || !hour || !minute || !second) {
    return std::nullopt;
  }
  if (*year < firstYear || *year > lastYear || *month < 1 || *month > 12 || *day < 1 ||
      *day > daysInMonth(*year, *month) || *hour > 23 || *minute > 59 || *second > 59) {
    return std::nullopt;
  }
  return CameraClock{*year, *month, *day, *hour, *minute, *second};
}

std::string joined(const std::vector<std::string_view>& texts) {
  std::string out;
  for (const std::string_view text : texts) {
    out += out.empty() ? "" : ", ";
    out += text;
  }
  return out;
}

std::string allowedValues(const SettingKey& key) {
  std::string codes;
  if (key.kind == KeyKind::optionGroup) {
    for (const CodeButton& button : key.group->buttons) {
      codes += (codes.empty() ? "#" : ", #") + std::to_string(button.code);
    }
  } else {
    codes = "#0 to #" + std::to_string(key.names.size() - 1);
  }
  return joined(choicesFor(key)) + " (or the code: " + codes + ")";
}

ParsedChange refused(std::string message) {
  return ParsedChange{std::nullopt, std::move(message)};
}

// The Advanced page has no radio buttons and only three pages have a list; no key names
// another, so those cases never reach the end.
RadioButtons& radioButtonsOf(SettingsPages& pages, PageId page) {
  switch (page) {
    case PageId::general:
      return pages.general.radioButtons();
    case PageId::video1080:
      return pages.video1080.radioButtons();
    case PageId::video720:
      return pages.video720.radioButtons();
    case PageId::photo:
    case PageId::advanced:
      break;
  }
  return pages.photo.radioButtons();
}

ListControl& listOf(SettingsPages& pages, PageId page) {
  switch (page) {
    case PageId::video1080:
      return pages.video1080.timeLapseBox;
    case PageId::video720:
      return pages.video720.timeLapseBox;
    case PageId::general:
    case PageId::photo:
    case PageId::advanced:
      break;
  }
  return pages.general.languageBox;
}

}  // namespace

std::span<const SettingKey> settingKeys() {
  return keys;
}

const SettingKey* findKey(std::string_view name) {
  const auto found = std::find_if(keys.begin(), keys.end(),
                                  [name](const SettingKey& key) { return key.name == name; });
  return found == keys.end() ? nullptr : &*found;
}

std::optional<std::string_view> labelFor(const SettingKey& key, std::int32_t code) {
  switch (key.kind) {
    case KeyKind::optionGroup:
      if (const CodeButton* button = buttonFor(*key.group, code)) {
        return button->label;
      }
      return std::nullopt;
    case KeyKind::list:
    case KeyKind::slider:
      if (code >= 0 && static_cast<std::size_t>(code) < key.names.size()) {
        return key.names[static_cast<std::size_t>(code)];
      }
      return std::nullopt;
    case KeyKind::clock:
      break;
  }
  return std::nullopt;
}

std::vector<std::string_view> choicesFor(const SettingKey& key) {
  if (key.kind == KeyKind::optionGroup) {
    std::vector<std::string_view> labels;
    for (const CodeButton& button : key.group->buttons) {
      labels.push_back(button.label);
    }
    return labels;
  }
  return {key.names.begin(), key.names.end()};
}

ParsedChange parseChange(std::string_view name, std::string_view value) {
  const SettingKey* key = findKey(name);
  if (key == nullptr) {
    std::vector<std::string_view> names;
    for (const SettingKey& known : keys) {
      names.push_back(known.name);
    }
    return refused("unknown setting " + quotedForMessage(name) +
                   "; the settings are: " + joined(names));
  }
  if (key->kind == KeyKind::clock) {
    if (equalIgnoringCase(value, "now")) {
      return ParsedChange{Change{key, 0, std::nullopt}, {}};
    }
    const std::optional<CameraClock> clock = parseDateTime(value);
    const std::optional<std::time_t> instant =
        clock ? localInstant({clock->year, clock->month, clock->day},
                             {clock->hour, clock->minute, clock->second})
              : std::nullopt;
    if (!instant) {
      return refused(quotedForMessage(value) + " is not a value for " + std::string(name) +
                     "; allowed: a local date and time from 2000-01-01T00:00:00 to "
                     "2050-12-31T23:59:59 (seconds optional), or now");
    }
    return ParsedChange{Change{key, 0, instant}, {}};
  }
  const std::optional<std::int32_t> code = codeFor(*key, value);
  if (!code) {
    return refused(quotedForMessage(value) + " is not a value for " + std::string(name) +
                   "; allowed: " + allowedValues(*key));
  }
  return ParsedChange{Change{key, *code, std::nullopt}, {}};
}

void applyChange(SettingsPages& pages, const Change& change, std::time_t now) {
  const SettingKey& key = *change.key;
  switch (key.kind) {
    case KeyKind::optionGroup: {
      // A click checks its button and clears the rest of the group.
      RadioButtons& buttons = radioButtonsOf(pages, key.page);
      for (const CodeButton& button : key.group->buttons) {
        buttons.setCheck(button.controlId, button.code == change.code);
      }
      return;
    }
    case KeyKind::list:
      listOf(pages, key.page).select(change.code);
      return;
    case KeyKind::slider:
      pages.advanced.slider(key.slider).setPos(change.code);
      return;
    case KeyKind::clock: {
      const std::time_t instant = change.instant.value_or(now);
      pages.general.datePicker.setTime(instant);
      pages.general.timePicker.setTime(instant);
      return;
    }
  }
}

std::int32_t storedCode(const SettingKey& key, const SettingsBody& body) {
  return body.get(key.field);
}

CameraClock storedClock(const SettingsBody& body) {
  return {body.get(Field::clockYear), body.get(Field::clockMonth),  body.get(Field::clockDay),
          body.get(Field::clockHour), body.get(Field::clockMinute), body.get(Field::clockSecond)};
}

std::string clockText(const CameraClock& clock) {
  std::array<char, 80> text{};
  std::snprintf(text.data(), text.size(), "%04d-%02d-%02dT%02d:%02d:%02d", clock.year, clock.month,
                clock.day, clock.hour, clock.minute, clock.second);
  return text.data();
}

std::string valueText(const SettingKey& key, const SettingsBody& body) {
  if (key.kind == KeyKind::clock) {
    return clockText(storedClock(body));
  }
  const std::int32_t code = storedCode(key, body);
  if (const auto label = labelFor(key, code)) {
    return std::string(*label);
  }
  return codeText(code);
}

std::string codeText(std::int32_t code) {
  // Appended rather than concatenated: GCC 12 at -O3 warns falsely (-Wrestrict) about
  // `"#" + std::to_string(...)`, and the package build treats warnings as errors.
  std::string text = "#";
  text += std::to_string(code);
  return text;
}

std::string quotedForMessage(std::string_view text) {
  std::string out = "\"";
  for (std::size_t index = 0; index < text.size(); ++index) {
    if (index == longestQuoted) {
      out += "...";
      break;
    }
    const auto byte = static_cast<unsigned char>(text[index]);
    if (byte < 0x20 || byte == 0x7F || byte == '"' || byte == '\\') {
      std::array<char, 8> escaped{};
      std::snprintf(escaped.data(), escaped.size(), "\\x%02X", byte);
      out += escaped.data();
    } else {
      out.push_back(static_cast<char>(byte));
    }
  }
  return out + "\"";
}

}  // namespace kestro
