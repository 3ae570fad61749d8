#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <vector>

#include "device/card_ejector.h"

namespace kestro::cli {

// Ejects the card that holds `mountOrFile`, or with an empty path the connected camera's card,
// saying so on `out` (one JSON document with `json`) and why not on `err`. 0 ejected, 1 not.
int ejectCommand(const std::filesystem::path& mountOrFile, bool json, std::ostream& out,
                 std::ostream& err);

// One card ejected for the files written to it: the first of them, and how the eject ended.
struct CardEject {
  std::filesystem::path file;
  EjectOutcome outcome;
};

// Ejects each card that holds one of `files`, once, in the order of the files.
std::vector<CardEject> ejectCardsHolding(const std::vector<std::filesystem::path>& files);

// "Unmounted FOLDER" for each folder, then the outcome in words: on `out` when ejected, on `err`
// when not.
void reportEject(const EjectOutcome& outcome, std::ostream& out, std::ostream& err);

// The outcome as the JSON object `eject --json` prints.
nlohmann::ordered_json ejectJson(const EjectOutcome& outcome);

}  // namespace kestro::cli
