#include <wx/tooltip.h>

#include "gui/dialogs/resting_pointer_tips.h"

namespace kestro::gui {

// Windows shows tooltips through tooltip controls that all follow one switch; turned off, the
// one shown goes too.
void holdTooltips(wxWindow&, bool held) {
  wxToolTip::Enable(!held);
}

}  // namespace kestro::gui
