#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kestro {

enum class ReadStatus { read, sizeRefused, failed };

struct ReadResult {
  ReadStatus status = ReadStatus::failed;
  std::vector<std::uint8_t> bytes;  // the whole file, when read
  std::string error;                // when failed: names the file and the reason
};

// Reads a file whole, or not at all. Opening never blocks (a FIFO or a device must not hang the
// tool), anything but a regular file is refused, and the length is judged against
// `acceptedSizes` before a byte is read. A file that delivers fewer or more bytes than that
// length has changed under us and fails. A link that another user made in a shared (sticky,
// world-writable) folder is not followed, wherever it is on the way, as for FileReplacement.
ReadResult readWholeFile(const std::filesystem::path& path,
                         std::span<const std::uintmax_t> acceptedSizes);

// The same for a file of any length up to `largestSize` bytes.
ReadResult readWholeFile(const std::filesystem::path& path, std::uintmax_t largestSize);

// Reads back a file just written, as readWholeFile does for a file of up to `largestSize` bytes,
// but from the device rather than from the system's cache of what was written, where the system
// allows it: a card that lost or changed bytes shows it here, not on the camera. On POSIX systems
// the file is flushed and its cached pages dropped before it is read; on Windows it is read
// unbuffered.
ReadResult readBackFromDevice(const std::filesystem::path& path, std::uintmax_t largestSize);

// Replaces a file so that it ends up either wholly the new content or exactly as it was: the
// bytes go to a temporary file beside the target, which is flushed to disk and then renamed over
// it. The new file keeps the old one's permission bits, and its owner and group where the system
// allows. A symbolic link is written through and stays, except a link that another user made in
// a shared (sticky, world-writable) folder, which is refused as the kernel refuses to follow it:
// the last name or any folder on the way, whether or not the kernel's own guard is on.
// A save killed midway leaves no temporary file where the system can write one without a name;
// elsewhere the next save of the same target removes it.
class FileReplacement {
 public:
  // Checks the target and creates the temporary file; `error()` tells whether that worked.
  explicit FileReplacement(const std::filesystem::path& target);
  // Removes the temporary file unless `commit` put it in place.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Why the target cannot be written, naming the file; nothing when it is ready.
  const std::optional<std::string>& error() const { return error_; }

  // Writes `bytes` and puts them in place of the target. Nothing on success, otherwise why not;
  // the target is then as it was, unless the message says otherwise.
  std::optional<std::string> commit(std::span<const std::uint8_t> bytes);

  // After a successful `commit`: what the user should know about the new file although the save
  // worked (its owner or group could not be kept, set-ID bits were cleared, other hard links of
  // the old file keep the old content), naming the file. Nothing otherwise.
  const std::optional<std::string>& warning() const { return warning_; }

  // Whether `commit` put the new file in place, even when it then failed to make that last
  // (the folder's flush): the save happened, and its message is a warning.
  bool replaced() const { return replaced_; }

  // Whether `commit` failed for want of room on the disk (or of the user's quota).
  bool lackedRoom() const { return lackedRoom_; }

 private:
  struct Pending;
  std::unique_ptr<Pending> pending_;
  std::optional<std::string> error_;
  std::optional<std::string> warning_;
  bool replaced_ = false;
  bool lackedRoom_ = false;
};

// A path as UTF-8 text for messages, whatever bytes or characters its name holds: what cannot be
// shown as it is becomes an escape or a replacement character.
std::string displayPath(const std::filesystem::path& path);

}  // namespace kestro
