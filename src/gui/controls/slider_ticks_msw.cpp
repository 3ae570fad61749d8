#include <wx/msw/wrapwin.h>

#include <commctrl.h>

#include "gui/controls/slider_ticks.h"

namespace kestro::gui {

// The thumb's centre stands on the tick of the position it is at, and the track bar tells where
// its thumb is in its own window's coordinates, whatever its orientation (its channel rectangle
// and tick positions come as if it lay horizontally on some systems and not on others). So the
// thumb is put on the first position, without a notification, measured and put back.
int firstTickOffset(wxSlider& slider) {
  const auto window = static_cast<HWND>(slider.GetHandle());
  const LRESULT position = ::SendMessage(window, TBM_GETPOS, 0, 0);
  ::SendMessage(window, TBM_SETPOS, TRUE, ::SendMessage(window, TBM_GETRANGEMIN, 0, 0));
  RECT thumb{};
  ::SendMessage(window, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
  ::SendMessage(window, TBM_SETPOS, TRUE, position);
  return static_cast<int>(thumb.top + thumb.bottom) / 2;
}

}  // namespace kestro::gui
