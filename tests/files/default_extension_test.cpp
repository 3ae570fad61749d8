/*
 * Checks that withDefaultExtension appends the given extension, here bin, only when the last path
 * component has none. A dot in a folder name, as in my.settings/camera, does not count, and an
 * existing extension keeps its own case.
 */
#include "files/default_extension.h"

#include <gtest/gtest.h>

namespace kestro {
namespace {

TEST(WithDefaultExtension, AddsTheExtensionOnlyToANameWithout) {
  const struct {
    const char* typed;
    const char* saved;
  } cases[] = {
      {"/home/u/DIRUVAVER", "/home/u/DIRUVAVER.bin"},
      {"/home/u/DIRUVAVER.bin", "/home/u/DIRUVAVER.bin"},
      {"/home/u/settings.BIN", "/home/u/settings.BIN"},
      {"/home/u/settings.txt", "/home/u/settings.txt"},
      {"/home/u/my.settings/camera", "/home/u/my.settings/camera.bin"},
      {"/home/u/archive.tar.gz", "/home/u/archive.tar.gz"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(withDefaultExtension(c.typed, "bin"), std::filesystem::path(c.saved)) << c.typed;
  }
}

}  // namespace
}  // namespace kestro
