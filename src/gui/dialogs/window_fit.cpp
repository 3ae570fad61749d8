#include "gui/dialogs/window_fit.h"

#include <wx/display.h>
#include <wx/sizer.h>

#include <algorithm>

namespace kestro::gui {

wxSize fitToScreen(wxTopLevelWindow& window, wxWindow& scrolling, wxSize smallest, WindowFit fit) {
  wxSizer& sizer = *window.GetSizer();
  // What the window holds at full size: the scrolling part as large as its content. (A scrolled
  // window's own best size is its minimum, whatever it holds.)
  scrolling.SetMinSize(scrolling.GetSizer()->GetMinSize());
  const wxSize natural = sizer.ComputeFittingWindowSize(&window);
  scrolling.SetMinSize(smallest);
  wxSize minimal = sizer.ComputeFittingWindowSize(&window);

  // The screen the window is on, or the first one while it is on none.
  const wxRect work = wxDisplay(&window).GetClientArea();
  minimal.DecTo(work.GetSize());
  window.SetMinSize(minimal);
  wxSize size = fit == WindowFit::grow ? window.GetSize() : natural;
  size.IncTo(natural);
  size.DecTo(work.GetSize());
  wxRect place(window.GetPosition(), size);
  // Kept inside the work area: moved back left and up as far as it reaches out of it.
  place.x = std::max(work.x, std::min(place.x, work.GetRight() + 1 - place.width));
  place.y = std::max(work.y, std::min(place.y, work.GetBottom() + 1 - place.height));
  if (place != window.GetRect()) {
    window.SetSize(place);
  }
  window.Layout();
  return place.GetSize();
}

}  // namespace kestro::gui
