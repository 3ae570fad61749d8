#pragma once

#include <array>
#include <span>
#include <string_view>

namespace kestro {

// The Advanced page's sliders, in the order the page sets them up.
enum class AdvancedSlider {
  sharpness,
  whiteBalance,
  colorOption,
  exposure,
  saturation,
  contrast,
};

inline constexpr std::array<std::string_view, 5> levelLabels{"High", "Higher", "Normal", "Lower",
                                                             "Low"};
inline constexpr std::array<std::string_view, 13> exposureLabels{
    "+2.0", "+1.7", "+1.3", "+1.0", "+0.7", "+0.3", "0",
    "-0.3", "-0.7", "-1.0", "-1.3", "-1.7", "-2.0"};
inline constexpr std::array<std::string_view, 8> colorOptionLabels{
    "Mono", "Sepia", "Cooler", "Cool", "Normal", "Warm", "Warmer", "Vivid"};
inline constexpr std::array<std::string_view, 6> whiteBalanceLabels{
    "Auto", "Sunny", "Cloudy", "Tungsten", "Fluorescent1", "Fluorescent2"};

// One slider: the labels beside its positions, position 0 (the top) first, so its range runs from
// 0 to one less than the number of labels; and where it stands at start-up.
struct SliderRow {
  std::span<const std::string_view> positionLabels;
  int startPosition;

  constexpr int maximum() const { return static_cast<int>(positionLabels.size()) - 1; }
};

// clang-format off
inline constexpr std::array<SliderRow, 6> advancedSliders{{
    // position labels    start-up position
    {levelLabels,         2},  // sharpness
    {whiteBalanceLabels,  0},  // white balance
    {colorOptionLabels,   4},  // color option
    {exposureLabels,      6},  // exposure
    {levelLabels,         2},  // saturation
    {levelLabels,         2},  // contrast
}};
// clang-format on

constexpr const SliderRow& sliderRow(AdvancedSlider slider) {
  return advancedSliders[static_cast<std::size_t>(slider)];
}

}  // namespace kestro
