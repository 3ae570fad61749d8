#include "gui/startup/opengl_probe.h"

namespace kestro::gui {

// Windows sets up no OpenGL for a program that does not ask for it.
void skipOpenGlProbe() {}

}  // namespace kestro::gui
