/*
 * Converts a path to UTF-8, copying char8_t bytes into a std::string.
 */
#include "app/file_access.h"

namespace kestro {

std::string displayPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {reinterpret_cast<const char*>(text.data()), text.size()};
}

}  // namespace kestro
