/*
 * Wires the page's radio buttons and time-lapse list to its logic.
 */
#include "gui/pages/video720_page.h"

namespace kestro::gui {
namespace {

// Must match the list's id in the `video720_page` layout.
constexpr int timeLapseBoxId = 1061;

}  // namespace

Video720Page::Video720Page(wxWindow& tabControl)
    : SettingsPage(tabControl, "video720_page"),
      timeLapseBox_(timeLapseBoxId),
      logic_(buttons_, timeLapseBox_) {}

void Video720Page::attach(wxWindow& controls) {
  buttons_.attach(controls);
  timeLapseBox_.attach(controls);
}

}  // namespace kestro::gui
