/*
 * Describes seven groups of radio buttons as compile-time data: which control stands for which
 * code, what an unlisted code shows and what collecting yields. groupRow uses a GeneralGroup value
 * as the row index, so enumerators and rows must stay in the same order. The static_assert checks
 * the codes inside each row, not that order.
 */
#pragma once

#include <array>

#include "pages/option_group.h"

namespace kestro {

// The General page's option groups, in the order its collect reads them.
enum class GeneralGroup {
  // Collect asks only about codes 0 and 1; with control 3018 checked, neither matches and the
  // fallback 2 is written.
  dateFormat,
  lightFrequency,
  tvMode,
  // Code 5 clears all five buttons, while another unlisted code, such as 9, checks OFF.
  autoPowerOff,
  imageFlip,
  // Code 0 means ON here, the reverse of image flip.
  powerOnRecording,
  videoType,
};

// clang-format off
inline constexpr std::array<OptionGroup, 7> generalGroups{{
    // name                buttons (code, control, label)                                                                odd code                  other codes  asked         fallback default
    {"date format",        {{0, 3026, "YMD"}, {1, 1027, "MDY"}, {2, 3018, "DMY"}},                                       std::nullopt,             keepButtons, {0, 1},       2,       0},
    {"light frequency",    {{0, 1022, "50Hz"}, {1, 1023, "60Hz"}},                                                       std::nullopt,             keepButtons, {1},          0,       0},
    {"TV mode",            {{0, 3025, "NTSC"}, {1, 1026, "PAL"}},                                                        std::nullopt,             keepButtons, {1},          0,       0},
    {"auto power off",     {{0, 1028, "OFF"}, {1, 1086, "30s"}, {2, 1084, "45s"}, {3, 1085, "1Min"}, {4, 1087, "2Min"}}, OddCode{5, clearButtons}, showsAs(0),  {0, 1, 2, 3}, 4,       1},
    {"image flip",         {{0, 1039, "OFF"}, {1, 1040, "ON"}},                                                          std::nullopt,             showsAs(1),  {1},          0,       0},
    {"power-on recording", {{0, 2033, "ON"}, {1, 3034, "OFF"}},                                                          std::nullopt,             showsAs(1),  {0},          1,       0},
    {"video type",         {{0, 2038, "MOV"}, {1, 2040, "AVI"}, {2, 2039, "MP4"}},                                       std::nullopt,             showsAs(1),  {0, 1},       2,       0},
}};
// clang-format on
static_assert(areWellFormed(generalGroups));

}  // namespace kestro
