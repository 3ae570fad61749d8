#pragma once

#include <functional>

namespace kestro::gui {

// Runs a piece of work as soon as the toolkit has finished what it is doing now (drawing a frame,
// say), ahead of any input or other event waiting: for work that the first frame can do without
// but the user, or a screen reader asking about the window, cannot. Not run if this goes away
// first. Each toolkit has its own file, chosen by the build.
class BeforeInput {
 public:
  explicit BeforeInput(std::function<void()> work);
  ~BeforeInput();
  BeforeInput(const BeforeInput&) = delete;
  BeforeInput& operator=(const BeforeInput&) = delete;

 private:
  std::function<void()> work_;
  unsigned int source_ = 0;
};

}  // namespace kestro::gui
