// A session of loads of any size, edits on the pages' controls and Generates, in any order. Every
// Generate must carry the bytes without a control over from the last accepted file (or the
// reset), and what it writes must come back unchanged through a further Load and Generate.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <vector>

#include "fuzz_dialog.h"
#include "pages/general_settings_groups.h"
#include "pages/photo_settings_groups.h"
#include "pages/video_settings_groups.h"
#include "support/scoped_time_zone.h"

namespace {

using namespace kestro;

enum class Step { load, click, selectItem, moveSlider, setPicker, generate, count };

void loadAnything(fuzz::Dialog& dialog, FuzzedDataProvider& input) {
  const std::array<std::size_t, 3> usualSizes{imageSize, bodySize, 0};
  std::size_t size = input.PickValueInArray(usualSizes);
  if (size == 0) {
    size = input.ConsumeIntegralInRange<std::size_t>(0, 1024);
  }
  const std::vector<std::uint8_t> file = input.ConsumeBytes<std::uint8_t>(size);
  dialog.load(file);
}

// A click on one of a page's buttons, as the user makes it.
void click(fuzz::Dialog& dialog, FuzzedDataProvider& input) {
  test::ModelPages& pages = dialog.pages;
  const std::array<std::pair<MemoryRadioButtons*, std::vector<std::vector<int>>>, 4> pageButtons{{
      {&pages.generalButtons, radioGroupIds(generalGroups)},
      {&pages.video1080Buttons, radioGroupIds(video1080Groups)},
      {&pages.video720Buttons, radioGroupIds(video720Groups)},
      {&pages.photoButtons, radioGroupIds(photoGroups)},
  }};
  const auto& [buttons, groups] = pageButtons[input.ConsumeIntegralInRange<std::size_t>(0, 3)];
  const std::vector<int>& group =
      groups[input.ConsumeIntegralInRange<std::size_t>(0, groups.size() - 1)];
  buttons->click(group[input.ConsumeIntegralInRange<std::size_t>(0, group.size() - 1)]);
}

// A list always has a selection once filled; the user can only move it to another item.
void selectItem(fuzz::Dialog& dialog, FuzzedDataProvider& input) {
  test::ModelPages& pages = dialog.pages;
  const std::array<MemoryList*, 3> lists{&pages.languageBox, &pages.video1080TimeLapse,
                                         &pages.video720TimeLapse};
  MemoryList& list = *input.PickValueInArray(lists);
  list.select(input.ConsumeIntegralInRange(0, list.itemCount() - 1));
}

void moveSlider(fuzz::Dialog& dialog, FuzzedDataProvider& input) {
  test::ModelPages& pages = dialog.pages;
  const std::array<MemorySlider*, 6> sliders{&pages.sharpnessSlider,   &pages.whiteBalanceSlider,
                                             &pages.colorOptionSlider, &pages.saturationSlider,
                                             &pages.contrastSlider,    &pages.exposureSlider};
  input.PickValueInArray(sliders)->setPos(input.ConsumeIntegral<int>());
}

// The pickers hold any instant of their range, 2000 to 2050.
void setPicker(fuzz::Dialog& dialog, FuzzedDataProvider& input) {
  static const std::time_t first = test::localInstantOf(2000, 1, 1, 0, 0, 0);
  static const std::time_t last = test::localInstantOf(2050, 12, 31, 23, 59, 59);
  MemoryPicker& picker = input.ConsumeBool() ? dialog.pages.datePicker : dialog.pages.timePicker;
  picker.setTime(input.ConsumeIntegralInRange(first, last));
}

void generate(fuzz::Dialog& dialog) {
  const fuzz::FileBytes written = dialog.generate();
  fuzz::check(fuzz::roundTrip(written) == written,
              "a written file comes back unchanged through Load and Generate");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  fuzz::Dialog dialog;
  while (input.remaining_bytes() > 0) {
    switch (static_cast<Step>(input.ConsumeIntegralInRange(0, static_cast<int>(Step::count) - 1))) {
      case Step::load:
        loadAnything(dialog, input);
        break;
      case Step::click:
        click(dialog, input);
        break;
      case Step::selectItem:
        selectItem(dialog, input);
        break;
      case Step::moveSlider:
        moveSlider(dialog, input);
        break;
      case Step::setPicker:
        setPicker(dialog, input);
        break;
      case Step::generate:
      case Step::count:
        generate(dialog);
        break;
    }
  }
  generate(dialog);
  return 0;
}
