#pragma once

namespace kestro::gui {

// Called before the toolkit starts, and before the program starts a thread: it may set the
// environment. The program draws nothing with OpenGL; where the toolkit would set OpenGL up at
// start-up all the same, this tells it not to. Each toolkit has its own file, chosen by the build.
void skipOpenGlProbe();

}  // namespace kestro::gui
