#pragma once

#include <wx/notebook.h>

#include <vector>

namespace kestro::gui {

// Keeps every tab of `tabs` in view, none scrolled out behind arrows, whatever its title, up to
// the longest each tab's title can become (`longestTitles`, in tab order): the tab control is
// given the width that those titles need side by side, or lets its tabs wrap onto more rows where
// the toolkit can.
void keepEveryTabInView(wxNotebook& tabs, const std::vector<wxString>& longestTitles);

}  // namespace kestro::gui
