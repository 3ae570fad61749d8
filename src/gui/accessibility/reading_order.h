#pragma once

#include <wx/statbox.h>
#include <wx/window.h>

namespace kestro::gui {

// The box that frames `control` among the children of `root`, or none.
wxStaticBox* boxAround(wxWindow& root, const wxWindow& control);

// Tab moves through the controls of `page` as a reader reads the page: box by box down the left
// column, then down the right, each box's controls in their own order. Nothing moves on screen.
void putInReadingOrder(wxWindow& page);

// Where Tab enters `page`: its first control that takes the keyboard, a group of choices at its
// checked button. None when nothing on the page takes the keyboard.
wxWindow* firstStop(wxWindow& page);

}  // namespace kestro::gui
