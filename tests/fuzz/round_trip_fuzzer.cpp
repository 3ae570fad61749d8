// Load, show, collect and Generate any settings file: the output is a whole settings file, the
// bytes without a control come through unchanged, and a second round trip changes nothing more.
// The input is the file; a longer input is cut to 380 bytes, and 364 to 379 bytes to a body.

#include <cstddef>
#include <cstdint>
#include <span>
#include <tuple>

#include "fuzz_dialog.h"

static_assert(std::tuple_size_v<kestro::fuzz::FileBytes> == 380, "Generate writes 380 bytes");

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestro;
  std::span<const std::uint8_t> file(data, size);
  if (size >= imageSize) {
    file = file.first(imageSize);
  } else if (size >= bodySize) {
    file = file.first(bodySize);
  } else {
    return -1;
  }
  const fuzz::FileBytes written = fuzz::roundTrip(file);
  fuzz::check(fuzz::roundTrip(written) == written, "a second round trip is a fixed point");
  return 0;
}
