/*
 * Lists the kept copies in a folder and writes a chosen one back. Listing and looking up both go
 * through entryFor, which turns a file name into an entry: the time comes from the name, the
 * replaced file's path from the origin record, the firmware text from the copy itself. An entry
 * from either can go to restoreKeptCopy, which reads the copy from disk again, so one that has
 * vanished since the listing is reported there.
 */
#include "app/kept_copies_history.h"

#include <algorithm>
#include <system_error>

#include "app/firmware_text.h"
#include "app/save_file.h"
#include "app/settings_file.h"
#include "camera/camera_state.h"
#include "files/file_access.h"
#include "files/replaced_copies.h"

namespace kestro {
namespace {

// As large as a copy may be (a larger replaced file is never kept).
constexpr std::uintmax_t largestCopy = 16 * 1024 * 1024;
// As large as an origin record may be.
constexpr std::uintmax_t largestRecord = 64 * 1024;

std::optional<std::filesystem::path> recordedOrigin(const std::filesystem::path& folder,
                                                    const std::filesystem::path& name) {
  // A record that is absent, unreadable or over 64 KiB counts as no origin; the copy itself stays
  // usable.
  const ReadResult record = readWholeFile(folder / originRecordName(name), largestRecord);
  if (record.status != ReadStatus::read) {
    return std::nullopt;
  }
  return originInRecord(record.bytes);
}

// The entry for the copy `name` in `folder`, or nothing when the name is no copy's.
std::optional<KeptCopyEntry> entryFor(const std::filesystem::path& folder,
                                      const std::filesystem::path& name) {
  // The name alone decides whether this is a copy, before any file is opened.
  const std::optional<std::chrono::system_clock::time_point> when = keptCopyTime(name);
  if (!when) {
    return std::nullopt;
  }
  KeptCopyEntry entry{folder / name, *when, keptCopyOriginalName(name),
                      recordedOrigin(folder, name), std::nullopt};
  // The record names the file whole; the copy's own name may have been cut.
  if (entry.origin) {
    entry.name = entry.origin->filename();
  }
  // A copy that does not open as a settings file still gets its entry, just without firmware text.
  if (const OpenedSettings opened = openSettingsFile(entry.copy); opened.image) {
    entry.firmware = firmwareVersionUtf8(*opened.image);
  }
  return entry;
}

// Compares the paths as text first, which works even when neither file exists any more:
// "/card/a/../x.bin" and "/card/x.bin" both normalise to "/card/x.bin".
bool sameFile(const std::filesystem::path& origin, const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(file, error);
  if (!error && absolute.lexically_normal() == origin.lexically_normal()) {
    return true;
  }
  // The same file reached another way (a link, another mount of the card).
  return std::filesystem::equivalent(origin, file, error) && !error;
}

}  // namespace

std::vector<KeptCopyEntry> keptCopies(const std::filesystem::path& folder,
                                      const std::optional<std::filesystem::path>& of) {
  std::vector<std::filesystem::path> names;
  std::error_code error;
  // A folder that cannot be opened gives no names; an error part way through ends the walk and
  // keeps the names read so far.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (isKeptCopyName(it->path().filename())) {
      names.push_back(it->path().filename());
    }
  }
  // Names sort as the copies were kept.
  std::sort(names.rbegin(), names.rend());
  std::vector<KeptCopyEntry> entries;
  for (const std::filesystem::path& name : names) {
    std::optional<KeptCopyEntry> entry = entryFor(folder, name);
    // With `of` given, a copy of unknown origin is left out, since nothing ties it to that file.
    if (entry && (!of || (entry->origin && sameFile(*entry->origin, *of)))) {
      entries.push_back(std::move(*entry));
    }
  }
  return entries;
}

FoundCopy findKeptCopy(const std::filesystem::path& folder, const std::filesystem::path& copy) {
  const std::string notKept = displayPath(copy) + " is not a kept copy";
  std::error_code error;
  // A bare name skips this check and is looked up in `folder`. A path must have a parent that is
  // the same directory on disk, however it is spelled.
  if (copy.has_parent_path() &&
      !(std::filesystem::equivalent(copy.parent_path(), folder, error) && !error)) {
    return {std::nullopt, notKept + " (they are in " + displayPath(folder) + ")."};
  }
  const std::filesystem::path name = copy.filename();
  // This has to come before entryFor, which would build an entry from a well-formed name even with
  // no file behind it.
  if (!std::filesystem::is_regular_file(folder / name, error)) {
    return {std::nullopt,
            notKept + (isKeptCopyName(name) ? ": there is no such copy any more." : ".")};
  }
  std::optional<KeptCopyEntry> entry = entryFor(folder, name);
  if (!entry) {
    return {std::nullopt, notKept + "."};
  }
  return {std::move(entry), {}};
}

RestoreOutcome restoreKeptCopy(const KeptCopyEntry& entry,
                               const std::optional<std::filesystem::path>& target,
                               MessageSink& messages) {
  const std::optional<std::filesystem::path> where = target ? target : entry.origin;
  if (!where) {
    messages.showMessage("The file " + displayPath(entry.copy) +
                         " was taken from is not known; name the file to write it to.");
    return {};
  }
  // The whole copy is in memory before the save begins, so nothing the save does to files can
  // change what gets written.
  const ReadResult copy = readWholeFile(entry.copy, largestCopy);
  if (copy.status != ReadStatus::read) {
    messages.showMessage(copy.status == ReadStatus::failed
                             ? copy.error
                             : displayPath(entry.copy) + " is larger than any kept copy.");
    return {};
  }
  if (const std::optional<std::string> refused = linkedSettingsFile(*where)) {
    messages.showMessage(*refused);
    return {};
  }
  const SaveOutcome saved = saveFile(*where, messages, [&copy] { return copy.bytes; });
  // The target is filled in even when the save failed, so it means something only once `restored`
  // is true.
  return {saved.saved, *where, saved.keptCopy};
}

}  // namespace kestro
