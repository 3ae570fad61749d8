#pragma once

namespace kestro {

// The radio buttons of one page, reached by control id. Ids are unique only within a page.
class RadioButtons {
 public:
  virtual ~RadioButtons() = default;
  // Sets one button on or off without touching the rest of its group and without an event.
  virtual void setCheck(int controlId, bool checked) = 0;
  virtual bool isChecked(int controlId) const = 0;
};

}  // namespace kestro
