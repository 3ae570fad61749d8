/*
 * Lists the copies kept of replaced files and writes one of them back. Both commands first ask for
 * the folder of kept copies and end with failure when there is none. The listing prints the
 * entries as JSON or as two lines of text each. The restore looks up one entry, settles where it
 * goes and leaves the writing to restoreKeptCopy.
 */
#include "cli/history_commands.h"

#include <chrono>

#include "app/kept_copies_history.h"
#include "cli/settings_commands.h"
#include "cli/terminal_output.h"
#include "files/escaped_text.h"
#include "files/file_access.h"
#include "files/replaced_copies.h"

namespace kestro::cli {
namespace {

constexpr const char* noFolder = "The system names no folder for kept copies.";

// A moment as ISO 8601 in UTC, to the millisecond, as the copies' names keep it.
std::string isoTime(std::chrono::system_clock::time_point when) {
  // Milliseconds are padded to three digits, so 7 ms ends in .007Z; without the padding .7 would
  // read as 700 ms.
  return utcMoment(when, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ");
}

// An absent text becomes null instead of dropping the key, so each entry of the list has the same
// keys.
nlohmann::ordered_json orNull(const std::optional<std::string>& text) {
  return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

std::optional<std::string> folderText(const KeptCopyEntry& entry) {
  if (!entry.origin) {
    return std::nullopt;
  }
  return displayPath(entry.origin->parent_path());
}

}  // namespace

int historyCommand(const std::optional<std::filesystem::path>& file, bool json, std::ostream& out,
                   std::ostream& err) {
  const std::optional<std::filesystem::path> folder = replacedCopiesFolder();
  if (!folder) {
    err << noFolder << "\n";
    return failure;
  }
  // An empty list is no failure: JSON prints an empty array, text prints nothing, and both return
  // success.
  const std::vector<KeptCopyEntry> entries = keptCopies(*folder, file);
  if (json) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const KeptCopyEntry& entry : entries) {
      list.push_back({{"when", isoTime(entry.when)},
                      {"name", displayPath(entry.name)},
                      {"folder", orNull(folderText(entry))},
                      {"firmware", orNull(entry.firmware)},
                      {"copy", displayPath(entry.copy)}});
    }
    out << jsonText(list) << "\n";
    return success;
  }
  for (const KeptCopyEntry& entry : entries) {
    const std::optional<std::string> from = folderText(entry);
    out << isoTime(entry.when) << "  " << displayPath(entry.name) << "  "
        << (from ? "in " + *from : std::string("in a folder not known")) << "  "
        << (entry.firmware ? "firmware " + escapedText(*entry.firmware)
                           : std::string("not a settings file"))
        << "\n  kept as " << displayPath(entry.copy) << "\n";
  }
  return success;
}

int restoreCommand(const std::filesystem::path& copy, const std::filesystem::path& output,
                   std::ostream& out, std::ostream& err) {
  const std::optional<std::filesystem::path> folder = replacedCopiesFolder();
  if (!folder) {
    err << noFolder << "\n";
    return failure;
  }
  const FoundCopy found = findKeptCopy(*folder, copy);
  if (!found.entry) {
    err << found.error << "\n";
    return badInput;
  }
  // Tested before any writing: with neither a known origin nor an output there is no target.
  if (!found.entry->origin && output.empty()) {
    err << "The file " << displayPath(found.entry->copy)
        << " was taken from is not known: give the file to write with -o FILE.\n";
    return badInput;
  }
  StderrMessages messages(err);
  // An empty output is passed as nullopt, which leaves the target to restoreKeptCopy;
  // restored.target then tells which file to name.
  const RestoreOutcome restored = restoreKeptCopy(
      *found.entry, output.empty() ? std::nullopt : std::optional<std::filesystem::path>(output),
      messages);
  if (!restored.restored) {
    return failure;
  }
  writtenLine(out, restored.target, {true, restored.keptCopy, restored.target});
  return success;
}

}  // namespace kestro::cli
