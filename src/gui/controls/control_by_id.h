#pragma once

#include <wx/window.h>

namespace kestro::gui {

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
