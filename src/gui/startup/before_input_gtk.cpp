#include <glib.h>

#include <utility>

#include "gui/startup/before_input.h"

// GLib dispatches its sources by priority: input, accessibility requests over D-Bus and drawing
// all come at the default priority or below, so work at the high priority runs first once the
// source being dispatched now (a frame being drawn) is done.

namespace kestro::gui {

BeforeInput::BeforeInput(std::function<void()> work) : work_(std::move(work)) {
  source_ = g_idle_add_full(
      G_PRIORITY_HIGH,
      +[](gpointer self) -> gboolean {
        auto& waiting = *static_cast<BeforeInput*>(self);
        waiting.source_ = 0;
        waiting.work_();
        return G_SOURCE_REMOVE;
      },
      this, nullptr);
}

BeforeInput::~BeforeInput() {
  if (source_ != 0) {
    g_source_remove(source_);
  }
}

}  // namespace kestro::gui
