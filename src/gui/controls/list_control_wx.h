#pragma once

#include <wx/choice.h>

#include <string>
#include <vector>

#include "interfaces/list_control.h"

namespace kestro::gui {

// A list served by a read-only drop-down: only the selected index ever counts, so there is no
// edit field whose text could disagree with it.
//
// Until its page's controls are built the items and the selection are kept here, and the built
// drop-down is given them. The drop-down shows each item in the user's language; the list answers
// with the item's own text, which is what the pages look items up by.
class WxListControl : public ListControl {
 public:
  explicit WxListControl(int controlId) : controlId_(controlId) {}

  void addItem(std::string_view text) override;
  int itemCount() const override;
  std::string itemText(int index) const override;
  void select(int index) override;
  int selectedIndex() const override;

  // From now on the drop-down on `controls` is the list.
  void attach(wxWindow& controls);

 private:
  int controlId_;
  wxChoice* choice_ = nullptr;
  std::vector<std::string> items_;
  int keptSelection_ = wxNOT_FOUND;
};

}  // namespace kestro::gui
