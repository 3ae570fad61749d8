#pragma once

#include <wx/window.h>

#include <string_view>

namespace kestro::gui {

// The page labels whose English serves places of other room or grammar too: "Low" on a quality
// button is an adjective that agrees with "quality" (es "Baja", it "Bassa"), while "Low" under an
// Advanced slider is a short position name. The layouts cannot say which, so after a page is
// built each of these controls takes its text from the catalogue's entry in its own context.
void useLabelContexts(wxWindow& page);

// The text of the control with that id, whose English is `english`, in the user's language: from
// its context's entry where it has one, else from the plain entry.
wxString labelText(int controlId, std::string_view english);

}  // namespace kestro::gui
