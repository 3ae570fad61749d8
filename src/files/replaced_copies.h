#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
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

// `when` in UTC to the millisecond, laid out by `layout`: a printf format that takes the year,
// month, day, hours, minutes, seconds and milliseconds, in that order.
std::string utcMoment(std::chrono::system_clock::time_point when, const char* layout);

// The name of a copy of `original` kept at `when`. A long name is cut, between characters.
std::filesystem::path keptCopyName(std::chrono::system_clock::time_point when,
                                   const std::filesystem::path& original);

// Whether `name` is a name keptCopyName gives; nothing else in the folder is ever removed.
bool isKeptCopyName(const std::filesystem::path& name);

// When the copy named `name` was kept, by its stamp; nothing for a name isKeptCopyName refuses
// or a stamp that is no moment.
std::optional<std::chrono::system_clock::time_point> keptCopyTime(
    const std::filesystem::path& name);

// The name of the file a copy replaced, as its own name keeps it (cut when it was long).
std::filesystem::path keptCopyOriginalName(const std::filesystem::path& name);

// The copies among `names` to remove so that no more than `keep` are left, the oldest first.
// `justMade` is never among them. A copy stamped more than an hour after `now` was made while the
// clock was wrong: its stamp says nothing about its age, and it goes before any other.
std::vector<std::filesystem::path> surplusCopies(std::vector<std::filesystem::path> names,
                                                 std::size_t keep,
                                                 std::chrono::system_clock::time_point now,
                                                 const std::filesystem::path& justMade);

struct KeptCopy {
  std::optional<std::filesystem::path> path;  // where the copy went
  std::optional<std::string> error;           // why no copy could be kept
};

// Keeps the bytes of `target` in `folder` as a new file that only the user may read, under a
// name no other copy has, and its origin record beside it, made with the same care. What is missing
// of the folder is made, for the user alone; a folder on the way that is a link, that belongs to
// another user or that other users may write is refused (see the per-system part). Neither a path
// nor an error when there is no file at `target`. `now` names the copy; a save in the same
// millisecond takes the next free one.
KeptCopy keepReplacedCopy(const std::filesystem::path& target,
                          const std::optional<std::filesystem::path>& folder,
                          std::chrono::system_clock::time_point now);

// Where each copy came from is kept beside it, in a small record of its own named for the copy
// ("origin_" and the copy's name, which no copy's name can be): the absolute path of the file it
// replaced. A record that is missing or damaged loses that path and nothing else.
std::filesystem::path originRecordName(const std::filesystem::path& copyName);

// The record's bytes for a copy of `original` (an absolute path), and the path a record's bytes
// name: nothing when they are no such record.
std::vector<std::uint8_t> originRecord(const std::filesystem::path& original);
std::optional<std::filesystem::path> originInRecord(std::span<const std::uint8_t> record);

// Each system's way to keep a path in a record: its own bytes on POSIX systems, UTF-8 on Windows.
std::string pathRecordText(const std::filesystem::path& path);
std::filesystem::path pathFromRecordText(const std::string& text);

// Removes a copy that turned out to be no copy of a replaced file (the save failed and the old
// file is still in place), with its origin record; quietly.
void discardKeptCopy(const std::filesystem::path& copy);

// Removes the copies in `folder` beyond the newest keptCopiesLimit, never `justMade`, with their
// origin records, and the records whose copy is gone; quietly does nothing where it cannot look.
// Called once the save that made `justMade` is in place.
void pruneReplacedCopies(const std::filesystem::path& folder, const std::filesystem::path& justMade,
                         std::chrono::system_clock::time_point now);

// Why no copy was kept when the disk had room for the new file but not for both.
std::string noRoomForCopyReason();

// What a save says about the copy: that the file was saved but its old bytes could not be kept.
std::string copyNotKeptMessage(const std::filesystem::path& target, const std::string& reason);

// What the terminal tool adds to its line about a file that was written over another.
std::string keptCopyNote(const std::filesystem::path& copy);

}  // namespace kestro
