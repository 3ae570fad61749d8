#pragma once

#include <wx/choice.h>

#include "pages/list_control.h"

namespace kestro::gui {

// A list served by a read-only drop-down: only the selected index ever counts, so there is no
// edit field whose text could disagree with it.
class WxListControl : public ListControl {
 public:
  explicit WxListControl(wxChoice& choice) : choice_(choice) {}

  void addItem(std::string_view text) override;
  int itemCount() const override;
  std::string itemText(int index) const override;
  void select(int index) override;
  int selectedIndex() const override;

 private:
  wxChoice& choice_;
};

}  // namespace kestro::gui
