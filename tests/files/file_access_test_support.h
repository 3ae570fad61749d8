#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/file_access.h"

namespace kestro::test {

inline constexpr std::array<std::uintmax_t, 2> settingsSizes{380, 364};

// One whole replacement: why the target was refused or the commit failed, or nothing.
inline std::optional<std::string> replace(const std::filesystem::path& target,
                                          const std::vector<std::uint8_t>& bytes) {
  FileReplacement replacement(target);
  if (replacement.error()) {
    return replacement.error();
  }
  return replacement.commit(bytes);
}

}  // namespace kestro::test
