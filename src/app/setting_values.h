#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/setting_keys.h"
#include "settings/camera_clock.h"
#include "settings/settings_image.h"

namespace kestro {

// A setting's values as the window names them, and as scripts and profiles write them.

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

// A clock as "2021-07-14T09:41:05", whatever its fields hold.
std::string clockText(const CameraClock& clock);

// A setting of `body` as the window names it: its label or the clock's date and time, or "#N"
// for a code without a label.
std::string valueText(const SettingKey& key, const SettingsBody& body);

// A stored code as it is written on the command line and in profiles: "#3".
std::string codeText(std::int32_t code);

// The change that sets `key` to what `body` stores: for the clock, the instant its fields name,
// or nothing when they name none.
Change changeTo(const SettingKey& key, const SettingsBody& body);

}  // namespace kestro
