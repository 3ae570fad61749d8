#pragma once

#include <filesystem>
#include <string_view>

namespace kestro {

// The file a save dialog's answer names: a name typed without an extension gets
// "." + `extension`; a name that has one, whatever it is, is kept as typed.
std::filesystem::path withDefaultExtension(const std::filesystem::path& chosen,
                                           std::string_view extension);

}  // namespace kestro
