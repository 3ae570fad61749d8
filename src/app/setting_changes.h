#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/setting_keys.h"
#include "settings/settings_image.h"

namespace kestro {

// How what Generate writes differs from what a file holds, setting by setting: one source for the
// window's marks, its review and its information bar, and for `kestro-settings show`.

// The label the window shows for what `body` stores for `key` (the clock's date and time);
// nothing when no control can show it.
std::optional<std::string> storedLabel(const SettingKey& key, const SettingsBody& body);

// What Generate writes for a setting of `loaded` that no control can show, `written` being what
// Generate writes right after the Load; nothing when the setting is shown as the file holds it.
std::optional<std::string> writtenAs(const SettingKey& key, const SettingsBody& loaded,
                                     const SettingsBody& written);

// A setting the window cannot show as the file holds it.
struct UnshownValue {
  const SettingKey* key = nullptr;
  std::string held;     // the stored code, or the clock's fields as a date and time
  std::string written;  // what Generate writes instead, as valueText names it
};

// Every setting of `loaded` that writtenAs names, in key order.
std::vector<UnshownValue> unshownValues(const SettingsImage& loaded, const SettingsImage& written);

// One setting whose value differs.
struct SettingDifference {
  const SettingKey* key = nullptr;
  std::string before;    // valueText of the first image
  std::string after;     // valueText of the second
  bool unshown = false;  // the first holds a value no control shows
};

// Every setting whose value differs between `before` and `after`, in key order.
std::vector<SettingDifference> settingDifferences(const SettingsImage& before,
                                                  const SettingsImage& after);

}  // namespace kestro
