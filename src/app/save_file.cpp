#include "app/save_file.h"

#include <chrono>
#include <optional>
#include <string>

#include "files/file_access.h"
#include "files/replaced_copies.h"

namespace kestro {
namespace {

// How one attempt at putting the new bytes in place went.
struct Attempt {
  std::optional<std::string> failure;  // why the file is as it was; nothing when it was replaced
  std::vector<std::string> warnings;   // what to know about a replacement that happened
  bool lackedRoom = false;
};

Attempt replace(FileReplacement& output, const std::vector<std::uint8_t>& bytes) {
  Attempt attempt;
  std::optional<std::string> failure = output.commit(bytes);
  if (failure && !output.replaced()) {
    attempt.failure = std::move(failure);
    attempt.lackedRoom = output.lackedRoom();
    return attempt;
  }
  // A failure after the rename (the folder's flush) leaves the new file in place all the same:
  // the save happened, and the user hears that it may not be on disk yet.
  if (output.warning()) {
    attempt.warnings.push_back(*output.warning());
  }
  if (failure) {
    attempt.warnings.push_back(*failure);
  }
  return attempt;
}

// Why the file now in place is not what was meant, or nothing when it reads back as `bytes`.
std::optional<std::string> unverified(const std::filesystem::path& target,
                                      const std::vector<std::uint8_t>& bytes,
                                      const ReadBack& readBack) {
  const ReadResult back = readBack(target, bytes.size());
  const std::string saving = "Saving " + displayPath(target) + " failed: ";
  if (back.status == ReadStatus::failed) {
    return saving + "it was written, but could not be read back to verify it. " + back.error;
  }
  if (back.status != ReadStatus::read || back.bytes != bytes) {
    return saving + "the file read back from the disk does not hold what was written.";
  }
  return std::nullopt;
}

}  // namespace

SaveOutcome saveFile(const std::filesystem::path& target, MessageSink& messages,
                     const std::function<std::vector<std::uint8_t>()>& contents,
                     const ReadBack& readBack) {
  FileReplacement output(target);
  if (output.error()) {
    messages.showMessage(*output.error());
    return {};
  }
  const std::vector<std::uint8_t> bytes = contents();
  const std::optional<std::filesystem::path> folder = replacedCopiesFolder();
  KeptCopy kept = keepReplacedCopy(target, folder, std::chrono::system_clock::now());
  Attempt attempt = replace(output, bytes);
  if (attempt.failure && kept.path) {
    // The old file is still in place: a copy of it is no copy of a replaced file.
    discardKeptCopy(*kept.path);
    // The copy may have taken the room the save needed; the save comes first.
    if (attempt.lackedRoom) {
      kept = {std::nullopt, noRoomForCopyReason()};
      FileReplacement again(target);
      attempt = again.error() ? Attempt{again.error(), {}, false} : replace(again, bytes);
    }
  }
  if (attempt.failure) {
    messages.showMessage(*attempt.failure);
    return {};
  }
  for (const std::string& warning : attempt.warnings) {
    messages.showMessage(warning);
  }
  if (kept.error) {
    messages.showMessage(copyNotKeptMessage(target, *kept.error));
  }
  if (kept.path) {
    pruneReplacedCopies(*folder, *kept.path, std::chrono::system_clock::now());
  }
  if (std::optional<std::string> failure = unverified(target, bytes, readBack)) {
    if (kept.path) {
      *failure += " The file it replaced is kept as " + displayPath(*kept.path) + ".";
    }
    messages.showMessage(*failure);
    return {false, kept.path, target};
  }
  return {true, kept.path, target};
}

}  // namespace kestro
