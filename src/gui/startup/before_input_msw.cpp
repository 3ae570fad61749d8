#include <utility>

#include "gui/startup/before_input.h"

// Windows sends a window its input ahead of painting it, so there is no moment after a frame that
// comes before input: the work is done at once.

namespace kestro::gui {

BeforeInput::BeforeInput(std::function<void()> work) : work_(std::move(work)) {
  work_();
}

BeforeInput::~BeforeInput() = default;

}  // namespace kestro::gui
