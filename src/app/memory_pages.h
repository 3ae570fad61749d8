#pragma once

#include <ctime>

#include "app/memory_controls.h"
#include "app/settings_pages.h"

namespace kestro {

// The five pages over controls in memory, wired as the main dialog wires its own.
struct MemoryPages {
  // Picks the constructor that only wires the pages, every button unchecked, every list empty,
  // every slider and picker at 0: for tests that set up what they need themselves.
  struct WiredOnly {};
  static constexpr WiredOnly wiredOnly{};

  // The pages of a freshly started window, with the pickers at the current time.
  MemoryPages();
  explicit MemoryPages(WiredOnly);
  MemoryPages(const MemoryPages&) = delete;
  MemoryPages& operator=(const MemoryPages&) = delete;

  // What a freshly started window does to its pages: the Advanced page's sliders set up, both
  // pickers at `now`, every page at its start-up defaults.
  void start(std::time_t now);

  MemoryRadioButtons generalButtons;
  MemoryList languageBox;
  MemoryPicker datePicker;
  MemoryPicker timePicker;
  GeneralSettings general;

  MemoryRadioButtons video1080Buttons;
  MemoryList video1080TimeLapse;
  Video1080Settings video1080;

  MemoryRadioButtons video720Buttons;
  MemoryList video720TimeLapse;
  Video720Settings video720;

  MemoryRadioButtons photoButtons;
  PhotoSettings photo;

  MemorySlider sharpnessSlider;
  MemorySlider whiteBalanceSlider;
  MemorySlider colorOptionSlider;
  MemorySlider saturationSlider;
  MemorySlider contrastSlider;
  MemorySlider exposureSlider;
  AdvancedSettings advanced;

  SettingsPages pages;
  MemoryStatusLine statusLine;
};

}  // namespace kestro
