// Parse any text as a profile and hold the verdict against a second, deliberately plain reading
// of what a profile is: at most 64 KiB of UTF-8 text (an optional byte-order mark, no NUL byte)
// holding one JSON object whose values are all texts, each name given once, each pair one that
// the setting's own rule takes. Every refusal says why, in UTF-8 without control characters; an
// accepted profile gives one change per pair, in order.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/profile.h"
#include "fuzz_dialog.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The code point of the UTF-8 sequence at the start of `text`, and its length; nothing when the
// bytes there are not one (broken, overlong, a surrogate, past U+10FFFF).
std::optional<std::pair<char32_t, std::size_t>> utf8At(std::string_view text) {
  // `text` must not be empty, since the lead byte is read before any size test; both callers test
  // for that first. The cast keeps bytes from 0x80 up from turning negative where char is signed.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t point = 0;
  if (lead < 0x80) {
    return std::pair<char32_t, std::size_t>(lead, 1);
  }
  // Leads 0x80 to 0xC1 and 0xF5 to 0xFF fall through to the refusal: they are continuation bytes,
  // could only begin an overlong pair, or would pass U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, point = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, point = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (text.size() < length) {
    return std::nullopt;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) {
      return std::nullopt;
    }
    // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
    point = (point << 6) | (byte(i) & 0x3F);
  }
  // Indexed by length, the smallest point that needs that many bytes; entries 0 and 1 only fill
  // the places. E0 80 80 decodes to 0, below 0x800, and is refused as overlong.
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
    return std::nullopt;
  }
  return std::pair<char32_t, std::size_t>(point, length);
}

// Takes any point up to U+10FFFF and does not test for surrogates itself; text() has refused or
// joined those before it calls this.
void appendUtf8(std::string& out, char32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

// A recursive-descent reading of the only JSON a profile may be: an object of texts.
class PlainReader {
 public:
  // Only a view is kept, so the bytes must outlive the reader. Each method consumes from the front
  // of `rest_`, and a failed reading is given up rather than resumed.
  explicit PlainReader(std::string_view text) : rest_(text) {}

  // Repeated names are kept as they come; expected() refuses them. An empty object gives an empty
  // list, which is distinct from nothing.
  std::optional<Pairs> object() {
    Pairs pairs;
    space();
    if (!take('{')) {
      return std::nullopt;
    }
    space();
    if (!take('}')) {
      // After a comma another name must follow, so a trailing comma as in {"a":"b",} fails in
      // text(), which finds no quote.
      do {
        space();
        std::optional<std::string> name = text();
        space();
        if (!name || !take(':')) {
          return std::nullopt;
        }
        space();
        std::optional<std::string> value = text();
        space();
        if (!value) {
          return std::nullopt;
        }
        pairs.emplace_back(std::move(*name), std::move(*value));
      } while (take(','));
      if (!take('}')) {
        return std::nullopt;
      }
    }
    space();
    // Anything but white space after the closing brace, a second object included, refuses the
    // whole text.
    if (!rest_.empty()) {
      return std::nullopt;
    }
    return pairs;
  }

 private:
  // Consumes the character only when it matches, so a failed take leaves the input in place for
  // the next alternative.
  bool take(char c) {
    if (rest_.empty() || rest_.front() != c) {
      return false;
    }
    rest_.remove_prefix(1);
    return true;
  }

  void space() {
    while (!rest_.empty() &&
           std::string_view(" \t\n\r").find(rest_.front()) != std::string_view::npos) {
      rest_.remove_prefix(1);
    }
  }

  // Exactly four digits in either case, with no sign or space; 00e9 gives 0xE9. Nothing is
  // consumed on failure.
  std::optional<char32_t> hex4() {
    if (rest_.size() < 4) {
      return std::nullopt;
    }
    char32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      const char c = rest_[i];
      char32_t digit = 0;
      if (c >= '0' && c <= '9') {
        digit = static_cast<char32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        digit = static_cast<char32_t>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        digit = static_cast<char32_t>(c - 'A' + 10);
      } else {
        return std::nullopt;
      }
      value = value * 16 + digit;
    }
    rest_.remove_prefix(4);
    return value;
  }

  std::optional<std::string> text() {
    if (!take('"')) {
      return std::nullopt;
    }
    std::string out;
    while (!take('"')) {
      // An end of input before the closing quote and a raw control character both refuse the text;
      // such a character may only come as an escape.
      if (rest_.empty() || static_cast<unsigned char>(rest_.front()) < 0x20) {
        return std::nullopt;
      }
      if (!take('\\')) {
        const auto character = utf8At(rest_);
        if (!character) {
          return std::nullopt;
        }
        out.append(rest_.substr(0, character->second));
        rest_.remove_prefix(character->second);
        continue;
      }
      if (rest_.empty()) {
        return std::nullopt;
      }
      const char escape = rest_.front();
      rest_.remove_prefix(1);
      // The two strings run in parallel: the letter at one index stands for the character at the
      // same index in the other, so n at index 5 gives a line feed.
      const std::string_view simple = "\"\\/bfnrt";
      const std::string_view meant = "\"\\/\b\f\n\r\t";
      if (const std::size_t at = simple.find(escape); at != std::string_view::npos) {
        out += meant[at];
        continue;
      }
      if (escape != 'u') {
        return std::nullopt;
      }
      std::optional<char32_t> point = hex4();
      // A low surrogate cannot come first. An escaped zero does pass and adds a NUL byte to the
      // text, as expected() looks for raw NUL bytes only.
      if (!point || (*point >= 0xDC00 && *point <= 0xDFFF)) {
        return std::nullopt;
      }
      if (*point >= 0xD800 && *point <= 0xDBFF) {
        if (!take('\\') || !take('u')) {
          return std::nullopt;
        }
        const std::optional<char32_t> low = hex4();
        if (!low || *low < 0xDC00 || *low > 0xDFFF) {
          return std::nullopt;
        }
        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        point = 0x10000 + ((*point - 0xD800) << 10) + (*low - 0xDC00);
      }
      appendUtf8(out, *point);
    }
    return out;
  }

  std::string_view rest_;
};

// What a profile of this text must give: its changes, or nothing when it must be refused.
std::optional<std::vector<kestro::Change>> expected(std::string_view text) {
  // The limit counts the byte-order mark too, as it is measured before the mark is removed.
  if (text.size() > 64 * 1024 || text.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  if (text.starts_with("\xEF\xBB\xBF")) {
    text.remove_prefix(3);
  }
  const std::optional<Pairs> pairs = PlainReader(text).object();
  if (!pairs) {
    return std::nullopt;
  }
  std::set<std::string> names;
  std::vector<kestro::Change> changes;
  for (const auto& [name, value] : *pairs) {
    if (!names.insert(name).second || kestro::findKey(name) == nullptr) {
      return std::nullopt;
    }
    const kestro::ParsedChange change = kestro::parseChange(name, value);
    if (!change.change) {
      return std::nullopt;
    }
    changes.push_back(*change.change);
  }
  return changes;
}

// Line feeds and tabs count as control characters here, as do U+007F to U+009F. An empty message
// passes, which is why the caller tests for that separately.
bool readableMessage(std::string_view message) {
  while (!message.empty()) {
    const auto character = utf8At(message);
    if (!character || character->first < 0x20 ||
        (character->first >= 0x7F && character->first <= 0x9F)) {
      return false;
    }
    message.remove_prefix(character->second);
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kestro::fuzz::check;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const kestro::ParsedProfile parsed = kestro::parseProfile(text);
  const std::optional<std::vector<kestro::Change>> wanted = expected(text);
  // A failed check aborts, so from here on `wanted` holds a value whenever `parsed.changes` does,
  // and the branch below can dereference both.
  check(parsed.changes.has_value() == wanted.has_value(),
        "a profile is accepted exactly when it is an object of known settings and their values");
  if (parsed.changes) {
    check(parsed.error.empty(), "an accepted profile has no error");
    // Equal sizes must be established before the loop, which indexes both lists by the same `i`.
    check(parsed.changes->size() == wanted->size(), "one change per pair");
    for (std::size_t i = 0; i < wanted->size(); ++i) {
      const kestro::Change& have = (*parsed.changes)[i];
      const kestro::Change& want = (*wanted)[i];
      check(have.key == want.key && have.code == want.code && have.instant == want.instant,
            "each change is its pair's, in the profile's order");
    }
  } else {
    check(!parsed.error.empty(), "a refusal says why");
    check(readableMessage(parsed.error), "a message is UTF-8 without control characters");
  }
  return 0;
}
