/*
 * Measures the bar as one row and stacks its two groups if that row is wider than the display's
 * client area. The bar is found from the edit button's sizer, so the window's sizers must be in
 * place first.
 */
#include "gui/dialogs/button_bar_rows.h"

#include <wx/display.h>
#include <wx/sizer.h>

namespace kestro::gui {
namespace {

// The sizer that holds `inner` as one of its items, searched from `outer` down.
wxSizer* sizerHolding(wxSizer& outer, const wxSizer& inner) {
  for (wxSizerItem* item : outer.GetChildren()) {
    wxSizer* child = item->GetSizer();
    if (child == nullptr) {
      continue;
    }
    if (child == &inner) {
      return &outer;
    }
    if (wxSizer* found = sizerHolding(*child, inner)) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace

void arrangeButtonBar(wxWindow& window, wxWindow& fileGroupButton, wxWindow& editGroupButton) {
  wxSizer* fileGroup = fileGroupButton.GetContainingSizer();
  wxSizer* editGroup = editGroupButton.GetContainingSizer();
  auto* bar = dynamic_cast<wxBoxSizer*>(sizerHolding(*window.GetSizer(), *editGroup));
  wxSizerItem* editItem = bar != nullptr ? bar->GetItem(editGroup) : nullptr;
  wxSizerItem* barItem = bar != nullptr ? window.GetSizer()->GetItem(bar, true) : nullptr;
  if (editItem == nullptr || barItem == nullptr || bar->GetItem(fileGroup) == nullptr) {
    return;
  }
  // The bar may be stacked from an earlier call, and its minimum width would then be that of the
  // wider group, not of the full row.
  bar->SetOrientation(wxHORIZONTAL);
  editItem->SetFlag(editItem->GetFlag() & ~wxALIGN_RIGHT);
  const int room = wxDisplay(&window).GetClientArea().width;
  const int frame = window.GetSize().x - window.GetClientSize().x;
  // A bar of 900 with a border of 10 and a frame of 16 needs 936: it fits in 1024 but stacks in
  // 800.
  const int oneRow = bar->GetMinSize().x + 2 * barItem->GetBorder() + frame;
  if (oneRow > room) {
    bar->SetOrientation(wxVERTICAL);
    editItem->SetFlag(editItem->GetFlag() | wxALIGN_RIGHT);
  }
}

}  // namespace kestro::gui
