#include "gui/font_configuration.h"

namespace kestro::gui {

// Windows keeps its fonts ready for every program: there is nothing to load early.
FontConfigurationPreload::FontConfigurationPreload() = default;

FontConfigurationPreload::~FontConfigurationPreload() = default;

}  // namespace kestro::gui
