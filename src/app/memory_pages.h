#pragma once

#include "app/memory_controls.h"
#include "app/settings_pages.h"

namespace kestro {

// The five pages of a freshly started window, over controls in memory: the Advanced page's
// sliders set up, every page at its start-up defaults, the clock pickers at the current time.
struct MemoryPages {
  MemoryPages();
  MemoryPages(const MemoryPages&) = delete;
  MemoryPages& operator=(const MemoryPages&) = delete;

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
