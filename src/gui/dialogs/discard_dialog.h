#pragma once

#include <wx/window.h>

namespace kestro::gui {

// Asks whether edits not yet written may be thrown away: "Discard" or "Cancel", Cancel being the
// default and what Esc and the close box answer. True for Discard. `editCount` is how many
// settings the user changed; `markCount` how many the tabs mark, which adds the file's values that
// no control shows, which the user did not change.
bool askDiscardEdits(wxWindow& parent, int editCount, int markCount);

}  // namespace kestro::gui
