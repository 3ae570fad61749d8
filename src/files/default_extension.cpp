/*
 * Completes a chosen path by appending text to a copy, never replacing an extension.
 */
#include "files/default_extension.h"

namespace kestro {

std::filesystem::path withDefaultExtension(const std::filesystem::path& chosen,
                                           std::string_view extension) {
  // "a." counts as having an extension and stays; ".a" does not.
  if (chosen.has_extension()) {
    return chosen;
  }
  std::filesystem::path withExtension = chosen;
  withExtension += ".";
  withExtension += extension;
  return withExtension;
}

}  // namespace kestro
