#pragma once

#include <array>
#include <string_view>

namespace kestro {

// The camera stores indexes into these lists; the pages list them in this order, unsorted, so an
// item's position is its code.
inline constexpr std::array<std::string_view, 10> languageNames{
    "English",      // 0
    "France",       // 1
    "Espana",       // 2
    "Portuguesa",   // 3
    "Deutschland",  // 4
    "Italy",        // 5
    "S Chinese",    // 6
    "T Chinese",    // 7
    "Russian",      // 8
    "Japanese",     // 9
};

inline constexpr std::array<std::string_view, 8> timeLapseNames{
    "OFF",    // 0
    "0.25s",  // 1
    "0.5s",   // 2
    "1s",     // 3
    "2s",     // 4
    "5s",     // 5
    "10s",    // 6
    "30s",    // 7
};

}  // namespace kestro
