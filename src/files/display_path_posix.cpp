#include "files/escaped_text.h"
#include "files/file_access.h"

namespace kestro {

// File names are bytes here. Printable UTF-8 is shown as it is; any other byte as \xNN, so that
// every name can be told apart and shows in a message box and on a terminal alike.
std::string displayPath(const std::filesystem::path& path) {
  return escapedText(path.native());
}

}  // namespace kestro
