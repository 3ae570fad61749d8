/*
 * Compares two settings bodies by the text of their values, walking settingKeys() so that results
 * come out in key order. storedLabel answers only for values a control can show, while valueText
 * also names the others by their code, and that gap is how an unshown value is recognised.
 */
#include "app/setting_changes.h"

#include "app/setting_values.h"

namespace kestro {

std::optional<std::string> storedLabel(const SettingKey& key, const SettingsBody& body) {
  if (key.kind == KeyKind::clock) {
    const CameraClock clock = storedClock(body);
    return isValidClock(clock) ? std::optional(clockText(clock)) : std::nullopt;
  }
  const auto label = labelFor(key, storedCode(key, body));
  return label ? std::optional<std::string>(*label) : std::nullopt;
}

std::optional<std::string> writtenAs(const SettingKey& key, const SettingsBody& loaded,
                                     const SettingsBody& written) {
  std::string writtenText = valueText(key, written);
  // An empty label never equals a text, so a value no control shows is reported even when both
  // bodies store the same code.
  if (storedLabel(key, loaded) == writtenText) {
    return std::nullopt;
  }
  return writtenText;
}

std::vector<UnshownValue> unshownValues(const SettingsImage& loaded, const SettingsImage& written) {
  std::vector<UnshownValue> values;
  for (const SettingKey& key : settingKeys()) {
    if (std::optional<std::string> instead = writtenAs(key, loaded.body(), written.body())) {
      // The code stands bare here, as 7, while valueText would give an unlabelled one as #7.
      std::string held = key.kind == KeyKind::clock
                             ? clockText(storedClock(loaded.body()))
                             : std::to_string(storedCode(key, loaded.body()));
      values.push_back({&key, std::move(held), std::move(*instead)});
    }
  }
  return values;
}

std::vector<SettingDifference> settingDifferences(const SettingsImage& before,
                                                  const SettingsImage& after) {
  std::vector<SettingDifference> differences;
  for (const SettingKey& key : settingKeys()) {
    std::string was = valueText(key, before.body());
    std::string is = valueText(key, after.body());
    if (was != is) {
      differences.push_back(
          {&key, std::move(was), std::move(is), !storedLabel(key, before.body()).has_value()});
    }
  }
  return differences;
}

}  // namespace kestro
