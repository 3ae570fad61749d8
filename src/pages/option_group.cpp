/*
 * Turns a code into button states and button states back into a code, by the rules in the group's
 * row. showCode tries the listed buttons first, then the odd code, then the rule for other codes;
 * collectCode asks the buttons in the row's order. No state is kept between calls.
 */
#include "pages/option_group.h"

namespace kestro {

const CodeButton* buttonFor(const OptionGroup& group, std::int32_t code) {
  for (const CodeButton& button : group.buttons) {
    if (button.code == code) {
      return &button;
    }
  }
  return nullptr;
}

namespace {

void checkOnly(const OptionGroup& group, RadioButtons& buttons, const CodeButton* checked) {
  for (const CodeButton& button : group.buttons) {
    // Buttons are compared by address, so checked must point into this same group; nullptr matches
    // none and clears them all.
    buttons.setCheck(button.controlId, &button == checked);
  }
}

}  // namespace

void showCode(const OptionGroup& group, RadioButtons& buttons, std::int32_t code) {
  if (const CodeButton* listed = buttonFor(group, code)) {
    checkOnly(group, buttons, listed);
    return;
  }
  const Shows shows =
      group.oddCode && group.oddCode->code == code ? group.oddCode->shows : group.otherCodes;
  switch (shows.kind) {
    case Shows::Kind::keepButtons:
      return;
    case Shows::Kind::clearButtons:
      checkOnly(group, buttons, nullptr);
      return;
    case Shows::Kind::checkCode:
      checkOnly(group, buttons, buttonFor(group, shows.code));
      return;
  }
}

std::int32_t collectCode(const OptionGroup& group, const RadioButtons& buttons) {
  // Well-formed rows give every code they name a button, so this never meets nullptr.
  for (const std::int32_t code : group.asked) {
    if (buttons.isChecked(buttonFor(group, code)->controlId)) {
      return code;
    }
  }
  // Reached both when the fallback's own button is checked and when none is, so the caller cannot
  // tell the two apart.
  return group.fallback;
}

std::vector<std::vector<int>> radioGroupIds(std::span<const OptionGroup> groups) {
  std::vector<std::vector<int>> ids;
  for (const OptionGroup& group : groups) {
    // A group without buttons still gets an empty list, which keeps list positions equal to group
    // positions.
    std::vector<int>& groupIds = ids.emplace_back();
    for (const CodeButton& button : group.buttons) {
      groupIds.push_back(button.controlId);
    }
  }
  return ids;
}

}  // namespace kestro
