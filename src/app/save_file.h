#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "files/file_access.h"
#include "interfaces/message_sink.h"

namespace kestro {

struct SaveOutcome {
  // Whether the new bytes are in place and were read back from the disk as they were meant.
  bool saved = false;
  // Where the bytes of the file the save replaced were kept (see files/replaced_copies.h).
  std::optional<std::filesystem::path> keptCopy;
  // The file written, when saved.
  std::filesystem::path target;
};

// How a save reads back what it wrote: readBackFromDevice, in tests a stand-in that fails.
using ReadBack = std::function<ReadResult(const std::filesystem::path&, std::uintmax_t)>;

// Replaces `target` safely (see FileReplacement), as every save of both programs does. The target
// is checked first; only when it can be written is `contents` called for the new bytes. The file
// being replaced is kept first in the replaced-copies folder; a copy that cannot be kept stops
// nothing. Then the new bytes are written and put in place. Everything the user should hear goes
// to `messages`: why the target cannot be written or the save failed, and what they should know
// about a save that worked (FileReplacement::warning, a copy that could not be kept). Where the
// copy went is the caller's to say, each program in its own way.
// Once in place the file is read back from the disk (`readBack`) and compared with the bytes
// meant: other bytes, or a read-back that fails, make a failed save, said plainly and naming the
// kept copy of the file it replaced, which is all the user has left of that file.
SaveOutcome saveFile(const std::filesystem::path& target, MessageSink& messages,
                     const std::function<std::vector<std::uint8_t>()>& contents,
                     const ReadBack& readBack = readBackFromDevice);

}  // namespace kestro
