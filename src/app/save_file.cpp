#include "app/save_file.h"

#include <chrono>
#include <optional>
#include <string>
#include <system_error>

#include "files/file_access.h"
#include "files/replaced_copies.h"

namespace kestro {

SaveOutcome saveFile(const std::filesystem::path& target, MessageSink& messages,
                     const std::function<std::vector<std::uint8_t>()>& contents) {
  FileReplacement output(target);
  if (output.error()) {
    messages.showMessage(*output.error());
    return {};
  }
  const std::vector<std::uint8_t> bytes = contents();
  const KeptCopy kept =
      keepReplacedCopy(target, replacedCopiesFolder(), std::chrono::system_clock::now());
  const std::optional<std::string> failure = output.commit(bytes);
  if (failure) {
    messages.showMessage(*failure);
    // The old file is still in place: a copy of it is no copy of a replaced file.
    if (kept.path) {
      std::error_code ignored;
      std::filesystem::remove(*kept.path, ignored);
    }
    return {};
  }
  // Said even when the folder could not be flushed: the new file is in place all the same.
  if (output.warning()) {
    messages.showMessage(*output.warning());
  }
  if (kept.error) {
    messages.showMessage(copyNotKeptMessage(target, *kept.error));
  }
  return {true, kept.path, target};
}

}  // namespace kestro
