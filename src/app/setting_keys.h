#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings_pages.h"
#include "pages/advanced_sliders.h"
#include "pages/option_group.h"
#include "settings/camera_clock.h"
#include "settings/settings_image.h"

namespace kestro {

// Every setting the window shows, by a stable name that scripts and profiles use. The codes and
// labels come from the pages' own tables: a row only says where its setting lives.

// How the window shows a setting: a group of radio buttons, a drop-down list, a slider, or the
// clock's two pickers.
enum class KeyKind { optionGroup, list, slider, clock };

struct SettingKey {
  std::string_view name;
  KeyKind kind;
  PageId page;
  Field field;                              // the clock: clockYear, the first of its six
  const OptionGroup* group;                 // option groups
  std::span<const std::string_view> names;  // list entries, or slider position labels
  AdvancedSlider slider;                    // sliders
};

// In the order of the tabs, and on each page roughly as the eye reads it.
std::span<const SettingKey> settingKeys();
const SettingKey* findKey(std::string_view name);

// The label the window shows for a code; nothing when no button, list item or slider position
// stands for it. Not for the clock.
std::optional<std::string_view> labelFor(const SettingKey& key, std::int32_t code);

// What a user can choose, in the window's order. Not for the clock.
std::vector<std::string_view> choicesFor(const SettingKey& key);

// One change, as a user makes it in the window: a button clicked, an item or a slider position
// chosen, or the clock set. For the clock, `instant` is the local date and time wanted; nothing
// means the moment the file is written.
struct Change {
  const SettingKey* key = nullptr;
  std::int32_t code = 0;
  std::optional<std::time_t> instant;
};

struct ParsedChange {
  std::optional<Change> change;
  std::string error;  // when there is no change: what is wrong and what is allowed
};

// `value` is a label (exact, or ignoring case), a code written "#3", or for the clock an ISO
// date and time (2026-12-16T14:30:00, seconds optional) within the years the window's date
// picker allows, or "now". Only what the window itself could be made to show is accepted.
ParsedChange parseChange(std::string_view name, std::string_view value);

// Sets the controls as the user's click would; the pages' members follow at the next collect,
// as in the window. `now` is the instant a clock of "now" gets.
void applyChange(SettingsPages& pages, const Change& change, std::time_t now);

// What the file stores for a setting.
std::int32_t storedCode(const SettingKey& key, const SettingsBody& body);
CameraClock storedClock(const SettingsBody& body);

// A clock as "2021-07-14T09:41:05", whatever its fields hold.
std::string clockText(const CameraClock& clock);

// A setting of `body` as the window names it: its label or the clock's date and time, or "#N"
// for a code without a label.
std::string valueText(const SettingKey& key, const SettingsBody& body);

// `text` fit to be quoted in a message: control characters escaped, at most a short line long.
std::string quotedForMessage(std::string_view text);

// A stored code as it is written on the command line and in profiles: "#3".
std::string codeText(std::int32_t code);

}  // namespace kestro
