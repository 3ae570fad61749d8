#include "gui/layouts/page_layout.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "gui/layouts/change_mark.h"
#include "gui/layouts/tick_labels_sizer.h"

namespace kestro::gui {
namespace {

void forEachItem(wxSizer& sizer, const std::function<void(wxSizerItem&)>& visit) {
  for (wxSizerItem* item : sizer.GetChildren()) {
    visit(*item);
    if (wxSizer* inner = item->GetSizer()) {
      forEachItem(*inner, visit);
    }
  }
}

// Each column of boxes (an item of the page's outermost sizer) gives all its choices the width of
// the widest, so that the second choice of every box starts at the same place, and so on.
void lineUpChoices(wxSizer& pageSizer) {
  for (wxSizerItem* column : pageSizer.GetChildren()) {
    if (column->GetSizer() == nullptr) {
      continue;
    }
    std::vector<wxWindow*> choices;
    forEachItem(*column->GetSizer(), [&choices](wxSizerItem& item) {
      auto* button = dynamic_cast<wxRadioButton*>(item.GetWindow());
      if (button != nullptr && button->IsShown()) {
        choices.push_back(button);
      }
    });
    int width = 0;
    for (wxWindow* choice : choices) {
      width = std::max(width, choice->GetBestSize().x);
    }
    // Both sides given: a minimum size with a side left open makes wx forget the size it measured
    // and ask the toolkit again at every layout.
    for (wxWindow* choice : choices) {
      choice->SetMinSize(wxSize(width, choice->GetBestSize().y));
    }
  }
}

// A vertical slider's labels come in a column of their own beside it; they are handed to a sizer
// that sets each at its tick. The labels are left out of `labels` for the caller.
void setLabelsAtTicks(wxSizer& pageSizer, std::set<wxWindow*>& positionLabels) {
  std::vector<wxSizer*> rows;
  forEachItem(pageSizer, [&rows](wxSizerItem& item) {
    if (item.GetSizer() != nullptr && item.GetSizer()->GetItemCount() == 2 &&
        dynamic_cast<wxSlider*>(item.GetSizer()->GetItem(size_t{0})->GetWindow()) != nullptr) {
      rows.push_back(item.GetSizer());
    }
  });
  for (wxSizer* row : rows) {
    auto& slider = *dynamic_cast<wxSlider*>(row->GetItem(size_t{0})->GetWindow());
    wxSizer* column = row->GetItem(1)->GetSizer();
    std::vector<wxWindow*> labels;
    for (wxSizerItem* item : column->GetChildren()) {
      labels.push_back(item->GetWindow());
      positionLabels.insert(item->GetWindow());
    }
    column->Clear(false);
    const int flags = row->GetItem(1)->GetFlag();
    const int border = row->GetItem(1)->GetBorder();
    row->Remove(1);
    row->Add(new TickLabelsSizer(slider, labels), 0, flags, border);
  }
}

// A box's title and a slider's caption end in the change mark when the setting differs from the
// loaded file; the room for it is kept from the start, so that a mark never moves or widens
// anything.
// The boxes of a page share one font (no layout gives a box a font of its own), so the mark is
// measured once, in the first box's: asking a control for its font asks the toolkit's style.
void keepRoomForMarks(wxSizer& pageSizer, const std::set<wxWindow*>& positionLabels) {
  int markInBox = -1;
  forEachItem(pageSizer, [&positionLabels, &markInBox](wxSizerItem& item) {
    if (auto* boxSizer = dynamic_cast<wxStaticBoxSizer*>(item.GetSizer())) {
      wxStaticBox& box = *boxSizer->GetStaticBox();
      if (markInBox < 0) {
        markInBox = box.GetTextExtent(changeMark).x;
      }
      boxSizer->SetMinSize(wxSize(box.GetBestSize().x + markInBox, -1));
      return;
    }
    auto* caption = dynamic_cast<wxStaticText*>(item.GetWindow());
    if (caption != nullptr && positionLabels.count(caption) == 0) {
      caption->SetMinSize(caption->GetTextExtent(caption->GetLabel() + changeMark));
    }
  });
}

}  // namespace

void finishPageLayout(wxWindow& page) {
  wxSizer* sizer = page.GetSizer();
  if (sizer == nullptr) {
    return;
  }
  lineUpChoices(*sizer);
  std::set<wxWindow*> positionLabels;
  setLabelsAtTicks(*sizer, positionLabels);
  keepRoomForMarks(*sizer, positionLabels);
}

}  // namespace kestro::gui
