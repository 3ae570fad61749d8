/*
 * Connects the photo page's logic to its radio buttons through one adapter.
 */
#include "gui/pages/photo_page.h"

namespace kestro::gui {

PhotoPage::PhotoPage(wxWindow& tabControl)
    : SettingsPage(tabControl, "photo_page"), logic_(buttons_) {}

void PhotoPage::attach(wxWindow& controls) {
  buttons_.attach(controls);
}

}  // namespace kestro::gui
