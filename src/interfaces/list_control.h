#pragma once

#include <string>
#include <string_view>

namespace kestro {

// A drop-down list of texts; the selected item's index is what the settings store.
class ListControl {
 public:
  virtual ~ListControl() = default;
  virtual void addItem(std::string_view text) = 0;
  virtual int itemCount() const = 0;
  virtual std::string itemText(int index) const = 0;
  virtual void select(int index) = 0;
  // The selected item's index, or -1 when none is selected.
  virtual int selectedIndex() const = 0;
};

// Selects the first item, searching from the item after `startIndex` and wrapping round, whose
// text begins with `prefix` (ASCII case-insensitive). Leaves the selection alone when none does.
void selectString(ListControl& list, int startIndex, std::string_view prefix);

}  // namespace kestro
