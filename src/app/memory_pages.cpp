#include "app/memory_pages.h"

#include <ctime>

#include "app/start_up.h"
#include "pages/movie_set_groups.h"
#include "pages/photo_set_groups.h"
#include "pages/system_set_groups.h"

namespace kestro {

MemoryPages::MemoryPages()
    : generalButtons(systemSetGroups),
      general(generalButtons, languageBox, datePicker, timePicker),
      video1080Buttons(movieSetFhdGroups),
      video1080(video1080Buttons, video1080TimeLapse),
      video720Buttons(movieSetGroups),
      video720(video720Buttons, video720TimeLapse),
      photoButtons(photoSetGroups),
      photo(photoButtons),
      advanced(sharpnessSlider, whiteBalanceSlider, colorOptionSlider, saturationSlider,
               contrastSlider, exposureSlider),
      pages{general, video1080, video720, photo, advanced} {
  // In the window's order: the Advanced page sets its sliders as it is created, the pickers start
  // at the current time, and the defaults come once all five pages exist.
  advanced.OnInitDialog();
  const std::time_t now = std::time(nullptr);
  datePicker.setTime(now);
  timePicker.setTime(now);
  applyStartUpDefaults(pages);
}

}  // namespace kestro
