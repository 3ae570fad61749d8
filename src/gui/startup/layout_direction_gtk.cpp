#include <gtk/gtk.h>

#include "gui/startup/layout_direction.h"

// GTK takes the direction from its own translations as it starts, for the language the user's
// locale names: right to left wherever that language is written so.

namespace kestro::gui {

wxLayoutDirection toolkitLayoutDirection() {
  return gtk_widget_get_default_direction() == GTK_TEXT_DIR_RTL ? wxLayout_RightToLeft
                                                                : wxLayout_LeftToRight;
}

}  // namespace kestro::gui
