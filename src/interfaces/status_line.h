#pragma once

#include <string_view>

namespace kestro {

// The read-only line at the top of the main dialog; every write replaces its whole text.
class StatusLine {
 public:
  virtual ~StatusLine() = default;
  virtual void setText(std::string_view utf8Text) = 0;
};

}  // namespace kestro
