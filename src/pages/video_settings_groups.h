#pragma once

#include <array>

#include "pages/option_group.h"

namespace kestro {

// The video pages' option groups. Only the 720P page has the frame rate, so it comes last and the
// 1080P table simply stops before it.
enum class VideoGroup {
  movieWdr,
  dateStamp,
  audio,
  movieCycle,
  movieQuality,
  loopRecording,
  frameRate,
};

// The two pages share every rule; only the control ids differ.
// clang-format off
inline constexpr std::array<OptionGroup, 6> video1080Groups{{
    // name            buttons (code, control, label)                                                                      odd code      other codes asked         fallback default
    {"movie WDR",      {{0, 1076, "OFF"}, {1, 1077, "ON"}},                                                                std::nullopt, showsAs(1), {1},          0,       0},
    {"date stamp",     {{0, 1080, "OFF"}, {1, 1081, "ON"}},                                                                std::nullopt, showsAs(1), {1},          0,       0},
    {"audio",          {{0, 1078, "OFF"}, {1, 1079, "ON"}},                                                                std::nullopt, showsAs(1), {1},          0,       1},
    {"movie cycle",    {{1, 1068, "3Min"}, {2, 1069, "5Min"}, {3, 1070, "10Min"}, {4, 1071, "15Min"}, {5, 1072, "25Min"}}, std::nullopt, showsAs(2), {1, 2, 3, 4}, 5,       2},
    {"movie quality",  {{0, 1063, "Super"}, {1, 1064, "Normal"}, {2, 1065, "Low"}},                                        std::nullopt, showsAs(1), {0, 1},       2,       0},
    {"loop recording", {{0, 1066, "OFF"}, {1, 1067, "ON"}},                                                                std::nullopt, showsAs(1), {1},          0,       0},
}};

inline constexpr std::array<OptionGroup, 7> video720Groups{{
    // name            buttons (code, control, label)                                                                      odd code      other codes asked         fallback default
    {"movie WDR",      {{0, 1034, "OFF"}, {1, 1035, "ON"}},                                                                std::nullopt, showsAs(1), {1},          0,       0},
    {"date stamp",     {{0, 2028, "OFF"}, {1, 2029, "ON"}},                                                                std::nullopt, showsAs(1), {1},          0,       0},
    {"audio",          {{0, 1025, "OFF"}, {1, 2026, "ON"}},                                                                std::nullopt, showsAs(1), {1},          0,       1},
    {"movie cycle",    {{1, 2022, "3Min"}, {2, 2023, "5Min"}, {3, 1045, "10Min"}, {4, 1046, "15Min"}, {5, 1047, "25Min"}}, std::nullopt, showsAs(2), {1, 2, 3, 4}, 5,       2},
    {"movie quality",  {{0, 2017, "Super"}, {1, 2018, "Normal"}, {2, 3019, "Low"}},                                        std::nullopt, showsAs(1), {0, 1},       2,       0},
    {"loop recording", {{0, 1036, "OFF"}, {1, 1037, "ON"}},                                                                std::nullopt, showsAs(1), {1},          0,       0},
    {"frame rate",     {{0, 1043, "60FPS"}, {1, 1044, "30FPS"}},                                                           std::nullopt, showsAs(1), {1},          0,       0},
}};
// clang-format on
static_assert(areWellFormed(video1080Groups));
static_assert(areWellFormed(video720Groups));

}  // namespace kestro
