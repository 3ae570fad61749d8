#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

namespace kestro::cli {

// Ejects the card that holds `mountOrFile`, or with an empty path the connected camera's card,
// saying so on `out` (one JSON document with `json`) and why not on `err`. 0 ejected, 1 not.
int ejectCommand(const std::filesystem::path& mountOrFile, bool json, std::ostream& out,
                 std::ostream& err);

// Ejects each card that holds one of `files`, once, in the order of the files; one line each.
// False when one could not be ejected.
bool ejectCardsHolding(const std::vector<std::filesystem::path>& files, std::ostream& out,
                       std::ostream& err);

}  // namespace kestro::cli
