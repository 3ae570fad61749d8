#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "files/file_access.h"

namespace kestro {

// Each system's way to read a file whole, as readWholeFile promises, judging the file's length
// with `acceptsLength` before a byte is read.
ReadResult readWholeFileIf(const std::filesystem::path& path,
                           const std::function<bool(std::uintmax_t)>& acceptsLength);

}  // namespace kestro
