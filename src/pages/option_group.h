#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "interfaces/radio_buttons.h"

namespace kestro {

inline constexpr std::size_t maxGroupButtons = 5;

// A short list written out in a table row. Filled only at compile time, so a row with too many
// entries does not compile.
template <typename T>
class RowList {
 public:
  consteval RowList(std::initializer_list<T> entries) : size_(entries.size()) {
    std::copy(entries.begin(), entries.end(), items_.begin());
  }

  constexpr const T* begin() const { return items_.data(); }
  constexpr const T* end() const { return items_.data() + size_; }
  constexpr std::size_t size() const { return size_; }

 private:
  std::array<T, maxGroupButtons> items_{};
  std::size_t size_;
};

// One radio button of a group, the code it stands for and the label it shows.
struct CodeButton {
  std::int32_t code;
  int controlId;
  std::string_view label;
};

// What showing a code does to its group's buttons.
struct Shows {
  enum class Kind { keepButtons, clearButtons, checkCode };
  Kind kind;
  std::int32_t code;  // the button to check, for checkCode
};

inline constexpr Shows keepButtons{Shows::Kind::keepButtons, 0};
inline constexpr Shows clearButtons{Shows::Kind::clearButtons, 0};
constexpr Shows showsAs(std::int32_t code) {
  return {Shows::Kind::checkCode, code};
}

// A code no button stands for that has a rule of its own.
struct OddCode {
  std::int32_t code;
  Shows shows;
};

// One option group: its buttons in group order with their codes, what a code without a button
// shows, the codes whose buttons collect asks in order, the code collect writes when none of them
// is checked, and the start-up default.
struct OptionGroup {
  std::string_view name;
  RowList<CodeButton> buttons;
  std::optional<OddCode> oddCode;
  Shows otherCodes;
  RowList<std::int32_t> asked;
  std::int32_t fallback;
  std::int32_t startUpDefault;
};

template <typename Group>
constexpr const OptionGroup& groupRow(std::span<const OptionGroup> table, Group group) {
  return table[static_cast<std::size_t>(group)];
}

constexpr bool hasButton(const OptionGroup& group, std::int32_t code) {
  return std::any_of(group.buttons.begin(), group.buttons.end(),
                     [code](const CodeButton& button) { return button.code == code; });
}

// Every code a row names must have a button, or show and collect would fall off the group.
constexpr bool isWellFormed(const OptionGroup& group) {
  const auto hasCode = [&group](std::int32_t code) { return hasButton(group, code); };
  const auto showsKnownButton = [&hasCode](Shows shows) {
    return shows.kind != Shows::Kind::checkCode || hasCode(shows.code);
  };
  if (group.oddCode && (hasCode(group.oddCode->code) || !showsKnownButton(group.oddCode->shows))) {
    return false;
  }
  return showsKnownButton(group.otherCodes) &&
         std::all_of(group.asked.begin(), group.asked.end(), hasCode) && hasCode(group.fallback) &&
         hasCode(group.startUpDefault);
}

template <std::size_t size>
constexpr bool areWellFormed(const std::array<OptionGroup, size>& table) {
  return std::all_of(table.begin(), table.end(), isWellFormed);
}

// The button that stands for `code`, or nullptr when no button does.
const CodeButton* buttonFor(const OptionGroup& group, std::int32_t code);

// Sets the group's buttons for `code`. Every button is set explicitly: native radio buttons clear
// one another only on a click, never when set from code.
void showCode(const OptionGroup& group, RadioButtons& buttons, std::int32_t code);

// The code of the first asked button that is checked, or the group's fallback.
std::int32_t collectCode(const OptionGroup& group, const RadioButtons& buttons);

// The control ids of each group's buttons, group by group, for building the real radio groups.
std::vector<std::vector<int>> radioGroupIds(std::span<const OptionGroup> groups);

}  // namespace kestro
