/*
 * Connects the page's radio buttons and drop-down list to its logic.
 */
#include "gui/video1080_page.h"

namespace kestro::gui {
namespace {

// Must be the id of a wxChoice on this page, as the constructor looks it up by that type.
constexpr int timeLapseBoxId = 1082;

}  // namespace

Video1080Page::Video1080Page(wxWindow* parent)
    : ResourcePanel(parent, "video1080_page"),
      buttons_(*this),
      timeLapseBox_(controlById<wxChoice>(*this, timeLapseBoxId)),
      logic_(buttons_, timeLapseBox_) {}

}  // namespace kestro::gui
