#pragma once

namespace kestro {

// A vertical slider with its minimum at the top.
class SliderControl {
 public:
  virtual ~SliderControl() = default;
  virtual void setRange(int minimum, int maximum, bool redraw) = 0;
  virtual void setTicFreq(int frequency) = 0;
  // A position outside the range ends at the nearer end of it.
  virtual void setPos(int position) = 0;
  virtual int getPos() const = 0;
};

}  // namespace kestro
