#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestro {

// Before a save replaces a file, its bytes are kept in a folder of the user's own, so that a
// replaced settings file or profile can be had back. Each copy is named by the moment it was
// kept (UTC, to the millisecond, so that names sort as the copies were made) and the replaced
// file's own name: "2026-12-16_14-30-05.123Z_DIRUVAVER.bin". Only the newest ones are kept.
inline constexpr std::size_t keptCopiesLimit = 100;

// Where the copies go: $XDG_STATE_HOME/kestro-config/replaced (~/.local/state when it is unset)
// on POSIX systems, the local application-data folder's kestro-config\replaced on Windows.
// Nothing when the system names no such folder.
std::optional<std::filesystem::path> replacedCopiesFolder();

// The name of a copy of `original` kept at `when`.
std::filesystem::path keptCopyName(std::chrono::system_clock::time_point when,
                                   const std::filesystem::path& original);

// Whether `name` is a name keptCopyName gives; nothing else in the folder is ever removed.
bool isKeptCopyName(const std::filesystem::path& name);

// The copies among `names` beyond the newest `keep`: the ones to remove.
std::vector<std::filesystem::path> surplusCopies(std::vector<std::filesystem::path> names,
                                                 std::size_t keep);

struct KeptCopy {
  std::optional<std::filesystem::path> path;  // where the copy went
  std::optional<std::string> error;           // why no copy could be kept
};

// Keeps the bytes of `target` in `folder` (made when missing), then removes the copies beyond
// the newest keptCopiesLimit. Neither a path nor an error when there is no file at `target`.
KeptCopy keepReplacedCopy(const std::filesystem::path& target,
                          const std::optional<std::filesystem::path>& folder,
                          std::chrono::system_clock::time_point now);

// What a save says about the copy: that the file was saved but its old bytes could not be kept.
std::string copyNotKeptMessage(const std::filesystem::path& target, const std::string& reason);

// What the terminal tool adds to its line about a file that was written over another.
std::string keptCopyNote(const std::filesystem::path& copy);

}  // namespace kestro
