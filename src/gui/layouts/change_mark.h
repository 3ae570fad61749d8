#pragma once

namespace kestro::gui {

// What follows the title of a setting that differs from the loaded file. It is drawn in the
// title's own colour, so it is seen in light and dark themes alike. Pages keep room for it after
// every title, so that a mark moves nothing.
inline constexpr wchar_t changeMark[] = L" \u25CF";

}  // namespace kestro::gui
