/*
 * Hands ResourceDialog the name "about_dialog"; the constructor body does nothing more.
 */
#include "gui/dialg_help.h"

namespace kestro::gui {

CDialgHelp::CDialgHelp(wxWindow* parent) : ResourceDialog(parent, "about_dialog", {333, 48}) {}

}  // namespace kestro::gui
