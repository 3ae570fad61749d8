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
// length has changed under us and fails.
ReadResult readWholeFile(const std::filesystem::path& path,
                         std::span<const std::uintmax_t> acceptedSizes);

// Replaces a file so that it ends up either wholly the new content or exactly as it was: the
// bytes go to a temporary file beside the target, which is flushed to disk and then renamed over
// it. A symbolic link is written through; the link stays.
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

 private:
  struct Pending;
  std::unique_ptr<Pending> pending_;
  std::optional<std::string> error_;
};

// A path as UTF-8 text for messages.
std::string displayPath(const std::filesystem::path& path);

}  // namespace kestro
