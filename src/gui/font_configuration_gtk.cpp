#include <fontconfig/fontconfig.h>

#include <system_error>

#include "gui/font_configuration.h"

// GTK's text engine loads fontconfig's configuration (its files and font caches) with the first
// text a window measures, on a thread of its own that the measuring waits for: about 8 ms before
// the window can show. Loaded here first, on another core while the window is built, it is ready
// when the text engine asks: fontconfig keeps one configuration per process, and its loading is
// safe to run beside the rest of the program once nothing changes the environment any more,
// which the toolkit does while it starts.

namespace kestro::gui {

FontConfigurationPreload::FontConfigurationPreload() {
  try {
    loader_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to spare: the text engine loads the configuration itself, as it would anyway.
  }
}

FontConfigurationPreload::~FontConfigurationPreload() {
  if (loader_.joinable()) {
    loader_.join();
  }
}

}  // namespace kestro::gui
