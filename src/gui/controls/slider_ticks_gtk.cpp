#include <gtk/gtk.h>

#include <algorithm>

#include "gui/controls/slider_ticks.h"

namespace kestro::gui {

// GTK knows where the trough and the thumb lie only once the scale has a size of its own; the
// scale is given its size here, as its container will give it before it is drawn.
int firstTickOffset(wxSlider& slider) {
  GtkWidget* scale = slider.GetHandle();
  GtkRequisition minimum;
  gtk_widget_get_preferred_size(scale, &minimum, nullptr);
  GtkAllocation allocation{0, 0, std::max(minimum.width, slider.GetSize().x),
                           std::max(minimum.height, slider.GetSize().y)};
  gtk_widget_size_allocate(scale, &allocation);
  GdkRectangle trough;
  gtk_range_get_range_rect(GTK_RANGE(scale), &trough);
  int thumbStart = 0;
  int thumbEnd = 0;
  gtk_range_get_slider_range(GTK_RANGE(scale), &thumbStart, &thumbEnd);
  return trough.y + (thumbEnd - thumbStart) / 2;
}

}  // namespace kestro::gui
