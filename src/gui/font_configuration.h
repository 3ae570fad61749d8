#pragma once

#include <thread>

namespace kestro::gui {

// Made once the toolkit has started and kept until the program ends. Where the toolkit finds its
// fonts through a font configuration that takes time to load, this loads it on another thread
// while the window is built, instead of with the first text the window measures; anywhere else
// it does nothing. Each toolkit has its own file, chosen by the build.
class FontConfigurationPreload {
 public:
  FontConfigurationPreload();
  ~FontConfigurationPreload();
  FontConfigurationPreload(const FontConfigurationPreload&) = delete;
  FontConfigurationPreload& operator=(const FontConfigurationPreload&) = delete;

 private:
  std::thread loader_;
};

}  // namespace kestro::gui
