/*
 * Wires the page's radio buttons and time-lapse list to its logic.
 */
#include "gui/pages/video1080_page.h"

namespace kestro::gui {
namespace {

// Must match the list's id in the `video1080_page` layout.
constexpr int timeLapseBoxId = 1082;

}  // namespace

Video1080Page::Video1080Page(wxWindow& tabControl)
    : SettingsPage(tabControl, "video1080_page"),
      timeLapseBox_(timeLapseBoxId),
      logic_(buttons_, timeLapseBox_) {}

void Video1080Page::attach(wxWindow& controls) {
  buttons_.attach(controls);
  timeLapseBox_.attach(controls);
}

}  // namespace kestro::gui
