#include <cstdlib>

#include "files/replaced_copies.h"

namespace kestro {

std::optional<std::filesystem::path> replacedCopiesFolder() {
  const wchar_t* local = ::_wgetenv(L"LOCALAPPDATA");
  if (local == nullptr || !std::filesystem::path(local).is_absolute()) {
    return std::nullopt;
  }
  return std::filesystem::path(local) / L"kestro-config" / L"replaced";
}

}  // namespace kestro
