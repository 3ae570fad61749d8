#pragma once

#include <wx/dialog.h>
#include <wx/panel.h>

#include "gui/controls/control_by_id.h"

namespace kestro::gui {

// When the controls of a layout are described for screen readers (see accessible_layout.h): as
// they are built, or by the window's owner, once the first frame is drawn, for the first screen.
enum class Readers { describeNow, describeLater };

// A panel built from a compiled-in layout: a settings page's controls.
class ResourcePanel : public wxPanel {
 public:
  ResourcePanel(wxWindow* parent, const char* resourceName, Readers readers = Readers::describeNow);
};

// A dialog built from a compiled-in layout, which its sizers lay out. Esc closes it, as the close
// box does, although it has no Cancel button.
class ResourceDialog : public wxDialog {
 protected:
  ResourceDialog(wxWindow* parent, const char* resourceName,
                 Readers readers = Readers::describeNow);
};

}  // namespace kestro::gui
