#include <windows.h>

#include "files/escaped_text.h"
#include "files/file_access.h"

namespace kestro {

// File names are UTF-16 here; a lone surrogate, which a name may hold, becomes U+FFFD.
std::string displayPath(const std::filesystem::path& path) {
  const std::wstring& wide = path.native();
  if (wide.empty()) {
    return {};
  }
  const int wideLength = static_cast<int>(wide.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
  std::string shown(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, shown.data(), length, nullptr, nullptr);
  // Names cannot hold C0 controls here, but they can hold C1 and bidirectional controls.
  return escapedWindowsPath(shown);
}

}  // namespace kestro
