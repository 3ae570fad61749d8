/*
 * Fills and sizes a report list that sets two values of each setting side by side. Each show or
 * say call empties the table first, so it replaces whatever the call before it put there. Neither
 * touches the column widths: fitColumns or fitToRows has to run after the rows are in, since both
 * measure the rows present.
 */
#include "gui/dialogs/differences_table.h"

#include <wx/display.h>
#include <wx/intl.h>
#include <wx/settings.h>

#include <algorithm>

#include "gui/dialogs/setting_titles.h"
#include "gui/language/value_words.h"

namespace kestro::gui {

DifferencesTable::DifferencesTable(wxWindow& parent, const wxString& name, const wxString& first,
                                   const wxString& second)
    : wxListCtrl(&parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_SINGLE_SEL) {
  SetName(name);
  AppendColumn(_("Setting"));
  AppendColumn(first);
  AppendColumn(second);
  AppendColumn(_("Note"));
}

void DifferencesTable::show(const std::vector<SettingDifference>& differences,
                            const wxString& none) {
  if (differences.empty()) {
    say(none);
    return;
  }
  DeleteAllItems();
  for (const SettingDifference& difference : differences) {
    // InsertItem gives back the index of the new row, which the SetItem calls need to fill the
    // columns after the first.
    const long row = InsertItem(GetItemCount(), settingTitle(*difference.key));
    SetItem(row, 1, valueInWords(*difference.key, difference.before));
    SetItem(row, 2, valueInWords(*difference.key, difference.after));
    if (difference.unshown) {
      SetItem(row, 3, _("no control shows it"));
    }
  }
}

void DifferencesTable::say(const wxString& text) {
  DeleteAllItems();
  InsertItem(0, text);
}

int fitColumnsOf(wxListCtrl& list) {
  int width = 0;
  for (int column = 0; column < list.GetColumnCount(); ++column) {
    // The title is measured here as well: the list's own measure of it leaves it too little room
    // on some systems, which then end it in an ellipsis.
    wxListItem title;
    title.SetMask(wxLIST_MASK_TEXT);
    list.GetColumn(column, title);
    list.SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
    const int header = std::max(list.GetColumnWidth(column),
                                list.GetTextExtent(title.GetText()).x + list.FromDIP(24));
    // This overwrites the width set above, so the title's width is already held in `header`. At
    // normal scaling, a header of 90 and a widest value of 120 plus 12 make the column 132 wide.
    list.SetColumnWidth(column, wxLIST_AUTOSIZE);
    const int widest = std::max(header, list.GetColumnWidth(column) + list.FromDIP(12));
    list.SetColumnWidth(column, widest);
    width += widest;
  }
  return width;
}

int DifferencesTable::fitColumns() {
  return fitColumnsOf(*this);
}

void DifferencesTable::fitToRows(int rows) {
  const int width = fitColumns();
  wxRect row;
  // An empty table has no row to measure, so the character height plus 8 pixels stands in.
  const int rowHeight =
      GetItemCount() > 0 && GetItemRect(0, row) ? row.height : GetCharHeight() + 8;
  const int headerHeight = FromDIP(32);
  const wxRect screen = wxDisplay(this).GetClientArea();
  const int scrollbar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
  // One row more than asked for is reserved: 8 rows give nine row heights, while 1 is raised to 3
  // and gives four.
  wxSize wanted(width + scrollbar + FromDIP(4), headerHeight + rowHeight * (std::max(rows, 3) + 1));
  wanted.DecTo(wxSize(screen.width * 3 / 4, screen.height * 3 / 4));
  SetMinSize(wanted);
}

}  // namespace kestro::gui
