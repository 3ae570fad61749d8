#pragma once

#include <wx/listctrl.h>

#include <vector>

#include "app/setting_changes.h"

namespace kestro::gui {

// Sizes each column of `list` to the wider of its title and its widest value; gives their sum.
int fitColumnsOf(wxListCtrl& list);

// A table of settings whose values differ, one row each: the setting's title, its two values in
// the window's words, and a note where the first holds a value no control shows. The review and
// the history show their differences in it.
class DifferencesTable : public wxListCtrl {
 public:
  // `first` and `second` head the two value columns.
  DifferencesTable(wxWindow& parent, const wxString& name, const wxString& first,
                   const wxString& second);

  // Shows `differences`, or the one row `none` when there are none.
  void show(const std::vector<SettingDifference>& differences, const wxString& none);
  // Shows the one row `text` and nothing else.
  void say(const wxString& text);

  // Sizes the columns as fitColumnsOf does.
  int fitColumns();
  // Sizes the columns to their contents and asks for room to show `rows` rows (at least three)
  // whole, up to three quarters of the screen; beyond it the table scrolls.
  void fitToRows(int rows);
};

}  // namespace kestro::gui
