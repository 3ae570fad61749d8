#include "files/escaped_text.h"
#include "files/file_access.h"
#include "windows/system_text.h"

namespace kestro {

// File names are UTF-16 here; a lone surrogate, which a name may hold, becomes U+FFFD. Names
// cannot hold C0 controls here, but they can hold C1 and bidirectional controls.
std::string displayPath(const std::filesystem::path& path) {
  return escapedWindowsPath(utf8Text(path.native()));
}

}  // namespace kestro
