/*
 * The base panel is built first, because the button adapter looks its controls up on it.
 */
#include "gui/photo_page.h"

namespace kestro::gui {

PhotoPage::PhotoPage(wxWindow* parent)
    : ResourcePanel(parent, "photo_page"), buttons_(*this), logic_(buttons_) {}

}  // namespace kestro::gui
