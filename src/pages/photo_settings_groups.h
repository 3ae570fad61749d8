#pragma once

#include <array>

#include "pages/option_group.h"

namespace kestro {

// The Photo page's option groups, in the order its collect reads them.
enum class PhotoGroup {
  photoStamp,
  photoQuality,
  photoSize,
  selfTimer,
  continuousShot,
};

// The photo size codes follow the buttons' places on screen, not their number order.
// clang-format off
inline constexpr std::array<OptionGroup, 5> photoGroups{{
    // name           buttons (code, control, label)                                                                 odd code                other codes  asked      fallback default
    {"photo stamp",   {{0, 3026, "OFF"}, {1, 3027, "ON"}},                                                           std::nullopt,           keepButtons, {1},       0,       1},
    {"photo quality", {{0, 3022, "Super"}, {1, 3023, "Normal"}, {2, 3024, "Low"}},                                   std::nullopt,           keepButtons, {0, 1},    2,       0},
    {"photo size",    {{3, 1017, "2304x1536"}, {5, 1020, "1920x1080"}, {7, 1018, "1280x960"}, {6, 1019, "640x480"}}, std::nullopt,           showsAs(3),  {3, 5, 7}, 6,       3},
    {"self timer",    {{0, 3029, "OFF"}, {1, 4030, "2s"}, {2, 3031, "5s"}, {3, 2032, "10s"}},                        std::nullopt,           showsAs(0),  {0, 1, 2}, 3,       0},
    {"continue shot", {{0, 3030, "OFF"}, {1, 4031, "2s"}, {2, 3033, "5s"}, {3, 2033, "10s"}},                        OddCode{4, showsAs(3)}, keepButtons, {0, 1, 2}, 3,       0},
}};
// clang-format on
static_assert(areWellFormed(photoGroups));

}  // namespace kestro
