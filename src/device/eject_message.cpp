/*
 * Turns an eject's outcome into a text for the user and a short name for scripts, both taken from
 * one table row per status. ejectMessage begins with the row's sentence and appends the holders,
 * the commands and the system's text, leaving out whichever is empty.
 */
#include <array>
#include <string>

#include "device/card_ejector.h"

namespace kestro {
namespace {

struct StatusWords {
  EjectStatus status;
  std::string_view name;
  std::string_view sentence;
};

// The failed row must stay last, because wordsOf falls back to it. The size has to equal the
// number of rows: a larger one would add blank rows at the end, and the fallback would then have
// no words.
constexpr std::array<StatusWords, 8> statusWords = {{
    {EjectStatus::ejected, "ejected", "Card ejected: safe to unplug."},
    {EjectStatus::noCard, "no_card", "There is no card to eject."},
    {EjectStatus::notRemovable, "not_removable",
     "This is not a removable card, so it was not ejected."},
    {EjectStatus::busy, "busy",
     "The card is in use, so it was not ejected. Close the files on it and try again."},
    {EjectStatus::notPermitted, "not_permitted",
     "You are not allowed to eject the card, so it was not ejected."},
    {EjectStatus::notSupported, "not_supported", "This system cannot eject the card."},
    {EjectStatus::noService, "no_service",
     "This system has no UDisks service to eject the card with."},
    {EjectStatus::failed, "failed", "The card could not be ejected."},
}};

const StatusWords& wordsOf(EjectStatus status) {
  for (const StatusWords& words : statusWords) {
    if (words.status == status) {
      return words;
    }
  }
  return statusWords.back();
}

// The separator is added only once the text is non-empty, so "a" and "b" with ", " give "a, b",
// and no items give an empty text.
std::string joined(const std::vector<std::string>& items, std::string_view separator) {
  std::string text;
  for (const std::string& item : items) {
    text += (text.empty() ? "" : std::string(separator)) + item;
  }
  return text;
}

}  // namespace

std::string ejectMessage(const EjectOutcome& outcome) {
  std::string text(wordsOf(outcome.status).sentence);
  if (!outcome.holders.empty()) {
    text += "\nIt is held open by " + joined(outcome.holders, ", ") + ".";
  }
  if (!outcome.commands.empty()) {
    text += "\nTo unmount it by hand: " + joined(outcome.commands, "; ");
  }
  if (!outcome.detail.empty()) {
    text += "\n" + outcome.detail;
  }
  return text;
}

std::string_view ejectStatusName(EjectStatus status) {
  return wordsOf(status).name;
}

}  // namespace kestro
