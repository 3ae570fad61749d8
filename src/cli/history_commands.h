#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

namespace kestro::cli {

// The kept copies of replaced files, newest first (those taken from `file` when given): when,
// the name and folder of the file replaced, the firmware text and the copy; one JSON document
// with `json`. 0, or 1 when the system names no folder for them.
int historyCommand(const std::optional<std::filesystem::path>& file, bool json, std::ostream& out,
                   std::ostream& err);

// Writes the kept copy `copy` (its name, or its path) back over `output`, or over the file it
// was taken from, as every save writes: 0 written and verified, 1 not, 2 no such copy or no file
// to write it to.
int restoreCommand(const std::filesystem::path& copy, const std::filesystem::path& output,
                   std::ostream& out, std::ostream& err);

}  // namespace kestro::cli
