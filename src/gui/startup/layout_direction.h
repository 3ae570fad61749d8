#pragma once

#include <wx/localedefs.h>

namespace kestro::gui {

// The direction the user's language is written in, as the toolkit itself has it. wx asks its
// table of every language for it when the first window is made; building that table cost an
// eighth of what the program did beyond drawing its first screen. Each toolkit has its own
// file, chosen by the build.
wxLayoutDirection toolkitLayoutDirection();

}  // namespace kestro::gui
