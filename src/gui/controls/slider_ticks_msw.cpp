#include <wx/msw/wrapwin.h>

#include <commctrl.h>

#include "gui/controls/slider_ticks.h"

namespace kestro::gui {

// A track bar's channel rectangle comes as if the bar lay horizontally, whatever its orientation:
// its left edge is where the vertical channel starts. The thumb's centre stands on the tick.
int firstTickOffset(wxSlider& slider) {
  const auto window = static_cast<HWND>(slider.GetHandle());
  RECT channel{};
  ::SendMessage(window, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
  RECT thumb{};
  ::SendMessage(window, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
  return channel.left + (thumb.bottom - thumb.top) / 2;
}

}  // namespace kestro::gui
