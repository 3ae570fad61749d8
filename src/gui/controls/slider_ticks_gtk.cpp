#include <gtk/gtk.h>

#include <algorithm>

#include "gui/controls/slider_ticks.h"

namespace kestro::gui {
namespace {

// GTK knows where a scale's trough and thumb lie only once the scale is shown and has a size,
// which a page's sliders have not yet when the page is laid out. The offset depends on the theme
// alone, not on the scale's length or range, so it is measured once, on a vertical scale of GTK's
// own in a window that is never on screen.
int measuredFirstTickOffset() {
  GtkWidget* window = gtk_offscreen_window_new();
  GtkWidget* scale = gtk_scale_new_with_range(GTK_ORIENTATION_VERTICAL, 0, 1, 1);
  gtk_scale_set_draw_value(GTK_SCALE(scale), FALSE);
  gtk_scale_add_mark(GTK_SCALE(scale), 0, GTK_POS_RIGHT, nullptr);
  gtk_container_add(GTK_CONTAINER(window), scale);
  gtk_widget_show_all(window);
  GtkRequisition minimum;
  gtk_widget_get_preferred_size(scale, &minimum, nullptr);
  GtkAllocation allocation{0, 0, minimum.width, std::max(minimum.height, 100)};
  gtk_widget_size_allocate(scale, &allocation);
  GdkRectangle trough;
  gtk_range_get_range_rect(GTK_RANGE(scale), &trough);
  int thumbStart = 0;
  int thumbEnd = 0;
  gtk_range_get_slider_range(GTK_RANGE(scale), &thumbStart, &thumbEnd);
  gtk_widget_destroy(window);
  return trough.y + (thumbEnd - thumbStart) / 2;
}

}  // namespace

int firstTickOffset(wxSlider&) {
  static const int offset = measuredFirstTickOffset();
  return offset;
}

}  // namespace kestro::gui
