/*
 * Breaks an instant into local time; a nonzero localtime_s result becomes nothing.
 */
#include "settings/local_fields.h"

namespace kestro {

std::optional<std::tm> localFields(std::time_t instant) {
  std::tm fields{};
  if (localtime_s(&fields, &instant) != 0) {
    return std::nullopt;
  }
  return fields;
}

}  // namespace kestro
