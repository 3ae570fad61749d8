#include <cstdlib>

#include "gui/startup/opengl_probe.h"

// The first GTK program on an X display loads OpenGL (on most Linux machines Mesa and a driver
// for the graphics card) to find the visuals that suit OpenGL best, and leaves them on the root
// window for the programs after it. With Mesa's software renderer that about doubles the time a
// small window takes to show, and adds about 50 MiB. It happens where no GTK program has run on
// the display yet: a desktop whose own programs are not GTK ones, a remote or virtual display.
// Without OpenGL, GTK takes the display's own visuals, which draw the same pixels; visuals an
// earlier program left are still used. A value the user set is kept.

namespace kestro::gui {

void skipOpenGlProbe() {
  // GTK reads the variable once, while it starts; nothing else reads it and this program starts
  // no other program, so it stays set.
  ::setenv("GDK_GL", "disable", 0);
}

}  // namespace kestro::gui
