#include <string>

#include "device/card_ejector.h"

namespace kestro {
namespace {

std::string sentence(EjectStatus status) {
  switch (status) {
    case EjectStatus::ejected:
      return "Card ejected: safe to unplug.";
    case EjectStatus::noCard:
      return "There is no card to eject.";
    case EjectStatus::notRemovable:
      return "This is not a removable card, so it was not ejected.";
    case EjectStatus::busy:
      return "The card is in use, so it was not ejected. Close the files on it and try again.";
    case EjectStatus::notPermitted:
      return "You are not allowed to eject the card, so it was not ejected.";
    case EjectStatus::notSupported:
      return "This system cannot eject the card.";
    case EjectStatus::noService:
      return "This system has no UDisks service to eject the card with.";
    case EjectStatus::failed:
      break;
  }
  return "The card could not be ejected.";
}

std::string joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) {
    text += (text.empty() ? "" : ", ") + item;
  }
  return text;
}

}  // namespace

std::string ejectMessage(const EjectOutcome& outcome) {
  std::string text = sentence(outcome.status);
  if (!outcome.holders.empty()) {
    text += "\nIt is held open by " + joined(outcome.holders) + ".";
  }
  if (!outcome.commands.empty()) {
    text += "\nTo unmount it by hand: ";
    for (std::size_t i = 0; i < outcome.commands.size(); ++i) {
      text += (i == 0 ? "" : "; ") + outcome.commands[i];
    }
  }
  if (!outcome.detail.empty()) {
    text += "\n" + outcome.detail;
  }
  return text;
}

std::string_view ejectStatusName(EjectStatus status) {
  switch (status) {
    case EjectStatus::ejected:
      return "ejected";
    case EjectStatus::noCard:
      return "no_card";
    case EjectStatus::notRemovable:
      return "not_removable";
    case EjectStatus::busy:
      return "busy";
    case EjectStatus::notPermitted:
      return "not_permitted";
    case EjectStatus::notSupported:
      return "not_supported";
    case EjectStatus::noService:
      return "no_service";
    case EjectStatus::failed:
      break;
  }
  return "failed";
}

}  // namespace kestro
