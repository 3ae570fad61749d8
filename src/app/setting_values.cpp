/*
 * Translates setting values between text and the codes or clock times behind them. parseChange is
 * the way in: it finds the key by name, then reads the value as a date and time for the clock or
 * through codeFor for the rest, and answers with either a Change or a message listing what is
 * allowed. valueText is the way out, from a stored body to a label, a date or a "#" code. Both
 * directions use the labels held by the key, so they agree on what a code is called.
 */
#include "app/setting_values.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>

#include "app/message_text.h"

namespace kestro {
namespace {

// The sizes are compared first because std::equal reads as many characters of `b` as `a` has. The
// casts matter too: std::tolower is undefined for a negative char.
bool equalIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// An exact match anywhere beats one that ignores case, hence two passes: labels that differ only
// in case can each still be reached.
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

// The number must fill the whole text: "12x", " 12", "+12" and values beyond 32 bits are refused,
// while "-12" is accepted.
std::optional<std::int32_t> wholeNumber(std::string_view text) {
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    return std::nullopt;
  }
  return number;
}

// Labels are tried first, so one that itself begins with "#" is still found. A code such as "#3"
// passes only if labelFor knows it, which keeps out codes no control can show.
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

// So 2000 and 2028 are leap years, 2100 is not.
bool isLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// `month` must be 1 to 12, as it indexes the array; parseDateTime tests that before it calls.
int daysInMonth(int year, int month) {
  constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

// Fixed-width digits only: "2026-12-16T14:30:00", "2026-12-16 14:30:00" or without the seconds.
std::optional<CameraClock> parseDateTime(std::string_view text) {
  // 16 characters are a time without seconds, 19 one with them. Every fixed position read below
  // relies on this check.
  if (text.size() != 16 && text.size() != 19) {
    return std::nullopt;
  }
  // Digits are checked first because wholeNumber alone would take "-5" as a number.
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
  // The order counts: the month is known to be valid before daysInMonth uses it. 2026-02-29 is
  // refused here, as February 2026 has 28 days.
  if (*year < firstClockYear || *year > lastClockYear || *month < 1 || *month > 12 || *day < 1 ||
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

std::string allowedClocks() {
  return "a local date and time from " + clockText({firstClockYear, 1, 1, 0, 0, 0}) + " to " +
         clockText({lastClockYear, 12, 31, 23, 59, 59}) + " (seconds optional), or now";
}

ParsedChange refused(std::string message) {
  return ParsedChange{std::nullopt, std::move(message)};
}

}  // namespace

// For lists and sliders the code is the index, and a negative one is ruled out before the cast to
// an unsigned type. The clock has no labels and gives nothing.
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
    for (const SettingKey& known : settingKeys()) {
      names.push_back(known.name);
    }
    return refused("unknown setting " + quotedForMessage(name) +
                   "; the settings are: " + joined(names));
  }
  if (key->kind == KeyKind::clock) {
    if (equalIgnoringCase(value, "now")) {
      // An empty instant is what marks "now"; the time is left to whoever applies the change.
      return ParsedChange{Change{key, 0, std::nullopt}, {}};
    }
    const std::optional<CameraClock> clock = parseDateTime(value);
    const std::optional<std::time_t> instant =
        clock ? localInstant({clock->year, clock->month, clock->day},
                             {clock->hour, clock->minute, clock->second})
              : std::nullopt;
    // Reached both by text that is no date and by a date for which localInstant gives nothing.
    if (!instant) {
      return refused(quotedForMessage(value) + " is not a value for " + std::string(name) +
                     "; allowed: " + allowedClocks());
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

std::string clockText(const CameraClock& clock) {
  // Room for any six 32-bit values: 6 times 11 characters, 5 separators and the final zero make
  // 72.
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
  // Text made here cannot be parsed back: codeFor refuses a code without a label.
  return codeText(code);
}

std::string codeText(std::int32_t code) {
  // Appended rather than concatenated: GCC 12 at -O3 warns falsely (-Wrestrict) about
  // `"#" + std::to_string(...)`, and the package build treats warnings as errors.
  std::string text = "#";
  text += std::to_string(code);
  return text;
}

Change changeTo(const SettingKey& key, const SettingsBody& body) {
  Change change{&key, storedCode(key, body), std::nullopt};
  // Without an instant, a clock change would mean "now" instead of the stored time.
  if (key.kind == KeyKind::clock) {
    change.instant = shownInstant(storedClock(body));
  }
  return change;
}

}  // namespace kestro
