#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "interfaces/message_sink.h"

namespace kestro {

struct SaveOutcome {
  bool saved = false;
  // Where the bytes of the file the save replaced were kept (see files/replaced_copies.h).
  std::optional<std::filesystem::path> keptCopy;
};

// Replaces `target` safely (see FileReplacement), as every save of both programs does. The target
// is checked first; only when it can be written is `contents` called for the new bytes. The file
// being replaced is kept first in the replaced-copies folder; a copy that cannot be kept stops
// nothing. Then the new bytes are written and put in place. Everything the user should hear goes
// to `messages`: why the target cannot be written or the save failed, and what they should know
// about a save that worked (FileReplacement::warning, a copy that could not be kept). Where the
// copy went is the caller's to say, each program in its own way.
SaveOutcome saveFile(const std::filesystem::path& target, MessageSink& messages,
                     const std::function<std::vector<std::uint8_t>()>& contents);

}  // namespace kestro
