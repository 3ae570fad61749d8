#include "support/model_pages.h"

#include "pages/movie_set_groups.h"
#include "pages/photo_set_groups.h"
#include "pages/system_set_groups.h"

namespace kestro::test {

ModelPages::ModelPages()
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
      pages{general, video1080, video720, photo, advanced} {}

}  // namespace kestro::test
