#pragma once

#include <string_view>

namespace kestro {

// A modal message with an OK button, captioned with the application's title.
class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void showMessage(std::string_view text) = 0;
};

}  // namespace kestro
