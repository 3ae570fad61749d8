#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "files/file_access.h"

namespace kestro {

// Where the bytes of a read may come from: the system's cache, or the device itself, as
// readBackFromDevice promises.
enum class CacheUse { cached, fromDevice };

// Each system's way to read a file whole, as readWholeFile promises, judging the file's length
// with `acceptsLength` before a byte is read.
ReadResult readWholeFileIf(const std::filesystem::path& path,
                           const std::function<bool(std::uintmax_t)>& acceptsLength,
                           CacheUse cache = CacheUse::cached);

}  // namespace kestro
