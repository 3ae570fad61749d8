/*
 * Derives a per-user folder from the environment, and turns paths into record text and back.
 */
#include <cstdlib>

#include "files/replaced_copies.h"

namespace kestro {

std::optional<std::filesystem::path> replacedCopiesFolder() {
  // A relative XDG_STATE_HOME is to be ignored, as the base directory rules say.
  const char* state = std::getenv("XDG_STATE_HOME");
  std::filesystem::path base;
  // An empty value is not absolute either, so it falls through to HOME.
  if (state != nullptr && std::filesystem::path(state).is_absolute()) {
    base = state;
  } else if (const char* home = std::getenv("HOME");
             home != nullptr && std::filesystem::path(home).is_absolute()) {
    base = std::filesystem::path(home) / ".local" / "state";
  } else {
    return std::nullopt;
  }
  // HOME=/home/u alone gives /home/u/.local/state/kestro-config/replaced; nothing is created here.
  return base / "kestro-config" / "replaced";
}

// The bytes go unconverted, so even a name that is no UTF-8 survives the round trip.
std::string pathRecordText(const std::filesystem::path& path) {
  return path.native();
}

std::filesystem::path pathFromRecordText(const std::string& text) {
  return text;
}

}  // namespace kestro
