#pragma once

#include "pages/advanced_settings.h"
#include "pages/general_settings.h"
#include "pages/photo_settings.h"
#include "pages/video_settings.h"

namespace kestro {

// The five pages, each by one name in every layer (see docs/architecture.md); the values are
// their tabs' positions.
enum class PageId { general = 0, video1080 = 1, video720 = 2, photo = 3, advanced = 4 };

// Which page a tab selection shows; anything that is not a known tab shows the General page.
constexpr PageId pageForTab(int selection) {
  return selection >= 0 && selection <= static_cast<int>(PageId::advanced)
             ? static_cast<PageId>(selection)
             : PageId::general;
}

// The five pages, in tab order. The main dialog owns them; the transfer and start-up reach them
// through this.
struct SettingsPages {
  GeneralSettings& general;
  Video1080Settings& video1080;
  Video720Settings& video720;
  PhotoSettings& photo;
  AdvancedSettings& advanced;
};

}  // namespace kestro
