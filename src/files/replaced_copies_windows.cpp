#include <cstdlib>
#include <exception>

#include "files/replaced_copies.h"

namespace kestro {

std::optional<std::filesystem::path> replacedCopiesFolder() {
  const wchar_t* local = ::_wgetenv(L"LOCALAPPDATA");
  if (local == nullptr || !std::filesystem::path(local).is_absolute()) {
    return std::nullopt;
  }
  return std::filesystem::path(local) / L"kestro-config" / L"replaced";
}

// A name that is no UTF-16 has no UTF-8 form; its record is then left empty, which loses the
// origin and nothing else.
std::string pathRecordText(const std::filesystem::path& path) {
  try {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
  } catch (const std::exception&) {
    return {};
  }
}

// A record that is no UTF-8 was damaged; its path is then as good as unknown.
std::filesystem::path pathFromRecordText(const std::string& text) {
  try {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace kestro
