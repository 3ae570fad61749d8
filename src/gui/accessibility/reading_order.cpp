#include "gui/accessibility/reading_order.h"

#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace kestro::gui {
namespace {

// A box and the controls it frames, or one control in no box; Tab never leaves one halfway.
struct Block {
  wxStaticBox* box = nullptr;
  std::vector<wxWindow*> controls;

  wxRect rect() const { return box != nullptr ? box->GetRect() : controls.front()->GetRect(); }
};

bool takesNoKeyboard(const wxWindow& child) {
  return dynamic_cast<const wxStaticBox*>(&child) != nullptr ||
         dynamic_cast<const wxStaticText*>(&child) != nullptr ||
         dynamic_cast<const wxStaticBitmap*>(&child) != nullptr;
}

// A radio group's hidden button has no place of its own: it is framed where its group is.
const wxWindow& framedAs(wxWindow& child) {
  if (auto* button = dynamic_cast<wxRadioButton*>(&child); button != nullptr) {
    return *button->GetFirstInGroup();
  }
  return child;
}

std::vector<Block> blocksOf(wxWindow& page) {
  std::vector<Block> blocks;
  for (wxWindow* child : page.GetChildren()) {
    if (takesNoKeyboard(*child)) {
      continue;
    }
    wxStaticBox* box = boxAround(page, framedAs(*child));
    const auto same = [box](const Block& block) { return box != nullptr && block.box == box; };
    if (auto found = std::find_if(blocks.begin(), blocks.end(), same); found != blocks.end()) {
      found->controls.push_back(child);
    } else {
      blocks.push_back(Block{box, {child}});
    }
  }
  return blocks;
}

}  // namespace

// The box that frames a control is the smallest one around it, as a sighted user sees it.
wxStaticBox* boxAround(wxWindow& root, const wxWindow& control) {
  const wxPoint centre = control.GetRect().GetPosition() + control.GetSize() / 2;
  const auto area = [](const wxWindow& window) {
    const wxSize size = window.GetSize();
    return size.GetWidth() * size.GetHeight();
  };
  wxStaticBox* found = nullptr;
  for (wxWindow* child : root.GetChildren()) {
    auto* box = dynamic_cast<wxStaticBox*>(child);
    if (box != nullptr && box->GetRect().Contains(centre) &&
        (found == nullptr || area(*box) < area(*found))) {
      found = box;
    }
  }
  return found;
}

wxWindow* firstStop(wxWindow& page) {
  for (wxWindow* child : page.GetChildren()) {
    if (!child->IsShown() || !child->IsEnabled()) {
      continue;
    }
    // A page may hold its layout in a panel of its own.
    if (auto* panel = dynamic_cast<wxPanel*>(child); panel != nullptr) {
      if (wxWindow* stop = firstStop(*panel)) {
        return stop;
      }
      continue;
    }
    if (!child->CanAcceptFocusFromKeyboard()) {
      continue;
    }
    auto* button = dynamic_cast<wxRadioButton*>(child);
    if (button == nullptr || button->GetValue()) {
      return child;
    }
    // A group without a shown checked button is entered at its first button.
    for (wxRadioButton* member = button->GetFirstInGroup(); member != nullptr;
         member = member->GetNextInGroup()) {
      if (member->IsShown() && member->GetValue()) {
        return member;
      }
    }
    return child;
  }
  return nullptr;
}

void putInReadingOrder(wxWindow& page) {
  std::vector<Block> blocks = blocksOf(page);
  if (blocks.empty()) {
    return;
  }
  // The boxes of a column share one width, so the left column ends where the block that ends
  // first ends; a block that starts beyond it stands in the right column.
  int leftColumnEnd = blocks.front().rect().GetRight();
  for (const Block& block : blocks) {
    leftColumnEnd = std::min(leftColumnEnd, block.rect().GetRight());
  }
  const auto place = [leftColumnEnd](const Block& block) {
    const wxRect rect = block.rect();
    return std::tuple{rect.GetLeft() > leftColumnEnd, rect.GetTop(), rect.GetLeft()};
  };
  std::stable_sort(blocks.begin(), blocks.end(),
                   [&place](const Block& a, const Block& b) { return place(a) < place(b); });
  // wx on GTK makes a box's label the label of the control that follows it, so each box goes
  // ahead of its controls. A radio group stays whole and in its order, which is what makes it
  // one group for wx.
  wxWindow* previous = nullptr;
  for (const Block& block : blocks) {
    std::vector<wxWindow*> windows;
    if (block.box != nullptr) {
      windows.push_back(block.box);
    }
    windows.insert(windows.end(), block.controls.begin(), block.controls.end());
    for (wxWindow* window : windows) {
      if (previous == nullptr) {
        window->MoveBeforeInTabOrder(page.GetChildren().front());
      } else if (window != previous) {
        window->MoveAfterInTabOrder(previous);
      }
      previous = window;
    }
  }
}

}  // namespace kestro::gui
