#pragma once

#include <array>

#include "pages/option_group.h"

namespace kestro {

// The video pages' option groups. Only the 720P page has the frame rate, so it comes last and the
// 1080P table simply stops before it.
enum class MovieSetGroup {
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
inline constexpr std::array<OptionGroup, 6> movieSetFhdGroups{{
    // name              buttons (code, control)                                      odd code      other codes  asked         fallback default
    {"movie WDR",        {{0, 1076}, {1, 1077}},                                      std::nullopt, showsAs(1),  {1},          0,       0},
    {"date stamp",       {{0, 1080}, {1, 1081}},                                      std::nullopt, showsAs(1),  {1},          0,       0},
    {"audio",            {{0, 1078}, {1, 1079}},                                      std::nullopt, showsAs(1),  {1},          0,       1},
    {"movie cycle",      {{1, 1068}, {2, 1069}, {3, 1070}, {4, 1071}, {5, 1072}},     std::nullopt, showsAs(2),  {1, 2, 3, 4}, 5,       2},
    {"movie quality",    {{0, 1063}, {1, 1064}, {2, 1065}},                           std::nullopt, showsAs(1),  {0, 1},       2,       0},
    {"loop recording",   {{0, 1066}, {1, 1067}},                                      std::nullopt, showsAs(1),  {1},          0,       0},
}};

inline constexpr std::array<OptionGroup, 7> movieSetGroups{{
    // name              buttons (code, control)                                      odd code      other codes  asked         fallback default
    {"movie WDR",        {{0, 1034}, {1, 1035}},                                      std::nullopt, showsAs(1),  {1},          0,       0},
    {"date stamp",       {{0, 2028}, {1, 2029}},                                      std::nullopt, showsAs(1),  {1},          0,       0},
    {"audio",            {{0, 1025}, {1, 2026}},                                      std::nullopt, showsAs(1),  {1},          0,       1},
    {"movie cycle",      {{1, 2022}, {2, 2023}, {3, 1045}, {4, 1046}, {5, 1047}},     std::nullopt, showsAs(2),  {1, 2, 3, 4}, 5,       2},
    {"movie quality",    {{0, 2017}, {1, 2018}, {2, 3019}},                           std::nullopt, showsAs(1),  {0, 1},       2,       0},
    {"loop recording",   {{0, 1036}, {1, 1037}},                                      std::nullopt, showsAs(1),  {1},          0,       0},
    {"frame rate",       {{0, 1043}, {1, 1044}},                                      std::nullopt, showsAs(1),  {1},          0,       0},
}};
// clang-format on
static_assert(areWellFormed(movieSetFhdGroups));
static_assert(areWellFormed(movieSetGroups));

}  // namespace kestro
