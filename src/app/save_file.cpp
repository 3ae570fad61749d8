#include "app/save_file.h"

#include <optional>
#include <string>

#include "app/file_access.h"

namespace kestro {

bool saveFile(const std::filesystem::path& target, MessageSink& messages,
              const std::function<std::vector<std::uint8_t>()>& contents) {
  FileReplacement output(target);
  if (output.error()) {
    messages.showMessage(*output.error());
    return false;
  }
  const std::optional<std::string> failure = output.commit(contents());
  if (failure) {
    messages.showMessage(*failure);
  }
  // Said even when the folder could not be flushed: the new file is in place all the same.
  if (output.warning()) {
    messages.showMessage(*output.warning());
  }
  return !failure;
}

}  // namespace kestro
