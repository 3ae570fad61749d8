/*
 * Checks the advanced page's sliders against one table of expected ranges and start positions.
 * Each test builds its own in-memory sliders, has the page set them up before the first row, then
 * walks the table: one reads the sliders back untouched, the other pushes positions past both
 * ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/memory_controls.h"
#include "pages/advanced_settings.h"

namespace kestro::test {
namespace {

struct Sliders {
  MemorySlider sharpness, whiteBalance, colorOption, saturation, contrast, exposure;
  // Declared after the sliders: members are built in declaration order, and the page's constructor
  // is handed all six.
  AdvancedSettings page{sharpness, whiteBalance, colorOption, saturation, contrast, exposure};
};

struct SliderCase {
  const char* name;
  // A pointer to member, so one constant table serves the separate Sliders object of each test.
  MemorySlider Sliders::*slider;
  int maximum;
  int startUpPosition;
};

// clang-format off
const std::vector<SliderCase> sliderCases{
    {"sharpness",     &Sliders::sharpness,    4,  2},
    {"exposure",      &Sliders::exposure,     12, 6},
    {"contrast",      &Sliders::contrast,     4,  2},
    {"saturation",    &Sliders::saturation,   4,  2},
    {"color option",  &Sliders::colorOption,  7,  4},
    {"white balance", &Sliders::whiteBalance, 5,  0},
};
// clang-format on

TEST(AdvancedSettings, InitDialogGivesEachSliderItsRangeTicksAndStartPosition) {
  Sliders sliders;
  sliders.page.setUpSliders();
  for (const SliderCase& row : sliderCases) {
    SCOPED_TRACE(row.name);
    const MemorySlider& slider = sliders.*row.slider;
    EXPECT_EQ(slider.minimum(), 0);
    EXPECT_EQ(slider.maximum(), row.maximum);
    EXPECT_FALSE(slider.rangeRedrawn());
    EXPECT_EQ(slider.ticFrequency(), 1);
    EXPECT_EQ(slider.getPos(), row.startUpPosition);
  }
}

TEST(AdvancedSettings, PositionsOutsideTheRangeEndAtTheNearerEnd) {
  Sliders sliders;
  sliders.page.setUpSliders();
  for (const SliderCase& row : sliderCases) {
    SCOPED_TRACE(row.name);
    MemorySlider& slider = sliders.*row.slider;
    slider.setPos(row.maximum + 1);
    EXPECT_EQ(slider.getPos(), row.maximum);
    slider.setPos(-1);
    EXPECT_EQ(slider.getPos(), 0);
    // The slider stands at 0 here, so reaching the maximum takes a real move.
    slider.setPos(row.maximum);
    EXPECT_EQ(slider.getPos(), row.maximum);
  }
}

}  // namespace
}  // namespace kestro::test
