#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "device/message_sink.h"

namespace kestro {

// Replaces `target` safely (see FileReplacement), as every save of both programs does. The target
// is checked first; only when it can be written is `contents` called for the new bytes, which are
// then written and put in place. Everything the user should hear goes to `messages`: why the
// target cannot be written or the save failed, and what they should know about a save that
// worked (FileReplacement::warning). True when the save worked.
bool saveFile(const std::filesystem::path& target, MessageSink& messages,
              const std::function<std::vector<std::uint8_t>()>& contents);

}  // namespace kestro
