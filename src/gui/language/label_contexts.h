#pragma once

#include <wx/window.h>

#include <string_view>

#include "pages/advanced_sliders.h"

namespace kestro::gui {

// The page labels whose English serves places of other room or grammar too: "Low" on a quality
// button is an adjective that agrees with "quality" (es "Baja", it "Bassa"), while "Low" under an
// Advanced slider is a position name; "OFF" among the times of Self Timer is "no timer", not a
// switch's state. The layouts cannot say which, so after a page is built from `layout` each of
// these controls (a button, or a slider's position label) takes its text from the catalogue's
// entry in its own context.
void useLabelContexts(wxWindow& page, std::string_view layout);

// The text of the button with that id, whose English is `english`, in the user's language: from
// its context's entry where it has one, else from the plain entry.
wxString labelText(int controlId, std::string_view english);

// The text of the position of `slider` whose English is `english`, as its label shows it and a
// screen reader says it.
wxString positionText(AdvancedSlider slider, std::string_view english);

// An item of a drop-down list. The only lists with an "OFF" are Time Lapse's, where it is the
// first of a list of times, as on the Self Timer's buttons.
wxString listItemText(std::string_view english);

}  // namespace kestro::gui
