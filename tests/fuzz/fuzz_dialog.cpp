#include "fuzz_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/transfer_image.h"
#include "support/scoped_time_zone.h"

namespace kestro::fuzz {
namespace {

// The in-memory controls report misuse (an id a page does not have, an item past the end of a
// list) as test failures; here there is no test to fail, so such a report ends the run.
class AbortOnFailure : public testing::EmptyTestEventListener {
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (result.failed()) {
      std::fprintf(stderr, "%s:%d: %s\n", result.file_name(), result.line_number(),
                   result.message());
      std::abort();
    }
  }
};

// A zone with daylight saving, so that clocks in skipped and doubled hours come up too.
const bool prepared = [] {
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  testing::UnitTest::GetInstance()->listeners().Append(new AbortOnFailure);
  return true;
}();

bool sameCarriedBytes(const FileBytes& a, const FileBytes& b) {
  const auto sameRange = [&](std::size_t offset, std::size_t size) {
    return std::equal(a.begin() + static_cast<std::ptrdiff_t>(offset),
                      a.begin() + static_cast<std::ptrdiff_t>(offset + size),
                      b.begin() + static_cast<std::ptrdiff_t>(offset));
  };
  bool same = sameRange(0, signatureSize) && sameRange(signatureSize + bodySize, signatureSize);
  for (const ByteRange& range : carriedRanges) {
    same = same && sameRange(signatureSize + range.offset, range.size);
  }
  return same;
}

}  // namespace

void check(bool holds, const char* property) {
  if (!holds) {
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
  }
}

Dialog::Dialog() {
  check(prepared, "set-up");
  image_.reset();
  pages.start(test::localInstantOf(2026, 12, 16, 3, 30, 0));
  lastAccepted_ = image_.fileBytes();
}

LoadResult Dialog::load(std::span<const std::uint8_t> file) {
  const FileBytes before = image_.fileBytes();
  const LoadResult result = image_.load(file);
  if (result == LoadResult::wrongSize) {
    check(image_.fileBytes() == before, "a refused file leaves the image as it was");
    return result;
  }
  lastAccepted_ = image_.fileBytes();
  show();
  return result;
}

void Dialog::show() {
  const FileBytes before = image_.fileBytes();
  showImage(image_, pages.pages, statusLine_);
  check(image_.fileBytes() == before, "show changes nothing in the image");
}

FileBytes Dialog::generate() {
  collectImage(image_, pages.pages);
  const FileBytes written = image_.fileBytes();
  check(sameCarriedBytes(written, lastAccepted_),
        "the bytes without a control are those of the last accepted file");
  return written;
}

FileBytes roundTrip(std::span<const std::uint8_t> file) {
  Dialog dialog;
  dialog.load(file);
  return dialog.generate();
}

}  // namespace kestro::fuzz
