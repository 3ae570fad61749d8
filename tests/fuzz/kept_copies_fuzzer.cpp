// The names of kept copies and the choice of which to prune, from any moments and names. A name
// says its moment and keeps as much of the original's as fits, cut between characters; later
// moments sort later. Pruning removes only our own copies, never the one just made, leaves as many
// as asked (or that one), and takes the copies stamped over an hour in the future first, then the
// oldest.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "files/replaced_copies.h"
#include "support/utf8_check.h"

namespace {

using Clock = std::chrono::system_clock;

// Reads the input front to back; past its end everything is zero.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint64_t number(int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) {
      value = value << 8 | (at_ < size_ ? data_[at_++] : 0u);
    }
    return value;
  }
  std::string text() {
    const std::size_t length = static_cast<std::size_t>(number(2) % 320);
    std::string result;
    for (std::size_t i = 0; i < length && at_ < size_; ++i) {
      result += static_cast<char>(data_[at_++]);
    }
    return result;
  }
  bool done() const { return at_ >= size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// The last millisecond of 2261: the system clock counts nanoseconds in 64 bits, which end in 2262.
constexpr std::uint64_t lastMillisecond = 9214646399999;

// A moment between 1970 and the end of 2261, to the millisecond.
Clock::time_point moment(Input& input) {
  return Clock::time_point(std::chrono::milliseconds(input.number(6) % (lastMillisecond + 1)));
}

void check(bool holds) {
  if (!holds) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input input(data, size);
  const Clock::time_point now = moment(input);
  const std::size_t keep = static_cast<std::size_t>(input.number(1));

  std::vector<std::filesystem::path> names;
  while (!input.done() && names.size() < 300) {
    const Clock::time_point when = moment(input);
    std::string original = input.text();
    std::erase(original, '/');
    std::erase(original, '\0');
    if (original.empty() || original == "." || original == "..") {
      names.emplace_back(original.empty() ? "notes.txt" : "x" + original);
      continue;
    }
    const std::filesystem::path name = kestro::keptCopyName(when, original);
    const std::string& text = name.native();
    check(kestro::isKeptCopyName(name));
    check(text.size() <= 25 + 200 && text.find('/') == std::string::npos);
    const std::string tail = text.substr(25);
    check(std::string_view(original).starts_with(tail) && !tail.empty() == !original.empty());
    check(!kestro::test::isValidUtf8(original) || kestro::test::isValidUtf8(tail));
    check(original.size() <= 200 ? tail == original : tail.size() + 4 > 200);
    const Clock::time_point later = when + std::chrono::milliseconds(1 + input.number(1));
    if (later <= Clock::time_point(std::chrono::milliseconds(lastMillisecond))) {
      check(name < kestro::keptCopyName(later, original));
    }
    names.push_back(name);
  }

  std::filesystem::path justMade;
  if (!names.empty()) {
    justMade = names[static_cast<std::size_t>(input.number(2)) % names.size()];
  }
  std::vector<std::filesystem::path> copies;
  std::copy_if(names.begin(), names.end(), std::back_inserter(copies), kestro::isKeptCopyName);
  const std::vector<std::filesystem::path> surplus =
      kestro::surplusCopies(names, keep, now, justMade);

  // Only our own copies, never the one just made, each at most as often as it is there.
  std::multiset<std::filesystem::path> left(copies.begin(), copies.end());
  for (const std::filesystem::path& name : surplus) {
    check(name != justMade);
    const auto found = left.find(name);
    check(found != left.end());
    left.erase(found);
  }
  const std::size_t justMadeCount = left.count(justMade);
  check(copies.size() <= keep ? surplus.empty() : left.size() == std::max(keep, justMadeCount));
  // What goes is older than what stays, counting a stamp in the future as oldest of all.
  const std::string present =
      kestro::keptCopyName(now + std::chrono::hours(1), "a").native().substr(0, 25);
  const auto rank = [&present](const std::filesystem::path& name) {
    const std::string stamp = name.native().substr(0, 25);
    return std::pair(stamp <= present, name);
  };
  for (const std::filesystem::path& gone : surplus) {
    for (const std::filesystem::path& kept : left) {
      check(kept == justMade || rank(gone) <= rank(kept));
    }
  }
  return 0;
}
