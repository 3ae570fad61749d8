#pragma once

#include <array>
#include <string_view>

namespace kestro {

// The camera stores indexes into these lists; the pages list them in this order, unsorted, so an
// item's position is its code.
inline constexpr std::array<std::string_view, 10> languageNames{
    "English", "France", "Espana",    "Portuguesa", "Deutschland",
    "Italy",   "S Chinese", "T Chinese", "Russian",    "Japanese",
};

inline constexpr std::array<std::string_view, 8> timeLapseNames{
    "OFF", "0.25s", "0.5s", "1s", "2s", "5s", "10s", "30s",
};

}  // namespace kestro
