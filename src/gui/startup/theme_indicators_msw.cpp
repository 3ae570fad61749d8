#include "gui/startup/theme_indicators.h"

namespace kestro::gui {

// Windows draws check boxes and radio buttons itself, at no cost worth saving.
void drawIndicatorsCheaply() {}

}  // namespace kestro::gui
