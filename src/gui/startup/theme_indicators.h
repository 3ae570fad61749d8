#pragma once

namespace kestro::gui {

// Called once the toolkit is up and before the first window is made. Where the toolkit's theme
// would draw the marks of check boxes and radio buttons in a way that costs start-up time and
// memory out of proportion to what they show, this draws the same marks a cheaper way; anywhere
// else it does nothing. Each toolkit has its own file, chosen by the build.
void drawIndicatorsCheaply();

}  // namespace kestro::gui
