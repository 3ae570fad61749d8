#pragma once

#include "app/settings_pages.h"
#include "support/control_models.h"

namespace kestro::test {

// The five pages over in-memory controls, as the main dialog holds them.
struct ModelPages {
  ModelPages();

  RadioButtonsModel generalButtons;
  ListControlModel languageBox;
  DateTimePickerModel datePicker;
  DateTimePickerModel timePicker;
  GeneralSettings general;

  RadioButtonsModel video1080Buttons;
  ListControlModel video1080TimeLapse;
  Video1080Settings video1080;

  RadioButtonsModel video720Buttons;
  ListControlModel video720TimeLapse;
  Video720Settings video720;

  RadioButtonsModel photoButtons;
  PhotoSettings photo;

  SliderControlModel sharpnessSlider;
  SliderControlModel whiteBalanceSlider;
  SliderControlModel colorOptionSlider;
  SliderControlModel saturationSlider;
  SliderControlModel contrastSlider;
  SliderControlModel exposureSlider;
  AdvancedSettings advanced;

  SettingsPages pages;
};

}  // namespace kestro::test
