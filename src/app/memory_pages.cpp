#include "app/memory_pages.h"

#include "app/start_up.h"
#include "pages/general_settings_groups.h"
#include "pages/photo_settings_groups.h"
#include "pages/video_settings_groups.h"

namespace kestro {

MemoryPages::MemoryPages() : MemoryPages(wiredOnly) {
  start(std::time(nullptr));
}

MemoryPages::MemoryPages(WiredOnly)
    : generalButtons(generalGroups),
      general(generalButtons, languageBox, datePicker, timePicker),
      video1080Buttons(video1080Groups),
      video1080(video1080Buttons, video1080TimeLapse),
      video720Buttons(video720Groups),
      video720(video720Buttons, video720TimeLapse),
      photoButtons(photoGroups),
      photo(photoButtons),
      advanced(sharpnessSlider, whiteBalanceSlider, colorOptionSlider, saturationSlider,
               contrastSlider, exposureSlider),
      pages{general, video1080, video720, photo, advanced} {}

void MemoryPages::start(std::time_t now) {
  // In the window's order: the Advanced page sets its sliders as it is created, the pickers start
  // at the current time, and the defaults come once all five pages exist.
  advanced.setUpSliders();
  datePicker.setTime(now);
  timePicker.setTime(now);
  applyStartUpDefaults(pages);
}

}  // namespace kestro
