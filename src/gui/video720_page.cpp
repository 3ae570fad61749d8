/*
 * Connects the page's radio buttons and drop-down list to its logic.
 */
#include "gui/video720_page.h"

namespace kestro::gui {
namespace {

// Looked up on this page's own panel, so it need only be unique there.
constexpr int timeLapseBoxId = 1061;

}  // namespace

Video720Page::Video720Page(wxWindow* parent)
    : ResourcePanel(parent, "video720_page"),
      buttons_(*this),
      timeLapseBox_(controlById<wxChoice>(*this, timeLapseBoxId)),
      logic_(buttons_, timeLapseBox_) {}

}  // namespace kestro::gui
