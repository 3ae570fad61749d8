#include "support/model_pages.h"

#include "pages/general_settings_groups.h"
#include "pages/photo_settings_groups.h"
#include "pages/video_settings_groups.h"

namespace kestro::test {

ModelPages::ModelPages()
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

}  // namespace kestro::test
