#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "app/settings_pages.h"
#include "pages/advanced_sliders.h"
#include "pages/option_group.h"
#include "settings/camera_clock.h"
#include "settings/settings_image.h"

namespace kestro {

// Every setting the window shows, by a stable name that scripts and profiles use. The codes and
// labels come from the pages' own tables: a row only says where its setting lives. What a
// setting's values are called, and how they are read and written as text, is
// app/setting_values.h.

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

// What the file stores for a setting.
std::int32_t storedCode(const SettingKey& key, const SettingsBody& body);
CameraClock storedClock(const SettingsBody& body);

}  // namespace kestro
