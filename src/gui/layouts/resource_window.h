#pragma once

#include <wx/dialog.h>
#include <wx/panel.h>

namespace kestro::gui {

// When the controls of a layout are described for screen readers (see accessible_layout.h): as
// they are built, or by the window's owner, once the first frame is drawn, for the first screen.
enum class Readers { describeNow, describeLater };

// A panel built from a compiled-in layout: a settings page's controls.
class ResourcePanel : public wxPanel {
 public:
  ResourcePanel(wxWindow* parent, const char* resourceName, Readers readers = Readers::describeNow);
};

// A dialog built from a compiled-in layout, sized to `clientSizeInDialogUnits`. Esc closes it,
// as the close box does, although it has no Cancel button.
class ResourceDialog : public wxDialog {
 public:
  // The controls stay where the layout puts them: wx would otherwise stretch a lone control, like
  // the About box's notice, over the whole dialog.
  bool Layout() override;

 protected:
  ResourceDialog(wxWindow* parent, const char* resourceName, wxSize clientSizeInDialogUnits,
                 Readers readers = Readers::describeNow);
};

// The layouts are compiled in, so a control that is missing or of another kind is a defect of the
// build: the program reports it and ends.
[[noreturn]] void missingControl(const wxWindow& parent, int id);

// The control with `id` on `parent`. Ids are unique only within one page, so always look them up
// on the page that holds the control.
template <class Control>
Control& controlById(wxWindow& parent, int id) {
  auto* control = dynamic_cast<Control*>(parent.FindWindow(id));
  if (control == nullptr) {
    missingControl(parent, id);
  }
  return *control;
}

}  // namespace kestro::gui
