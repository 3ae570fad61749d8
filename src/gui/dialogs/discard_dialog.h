#pragma once

#include <wx/window.h>

namespace kestro::gui {

// Asks whether edits not yet written may be thrown away: "Discard" or "Cancel", Cancel being the
// default and what Esc and the close box answer. True for Discard.
bool askDiscardEdits(wxWindow& parent, int editCount);

}  // namespace kestro::gui
