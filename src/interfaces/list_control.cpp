/*
 * Finds a list item by the start of its text, in a circular search that tries each item at most
 * once.
 */
#include "interfaces/list_control.h"

#include <algorithm>
#include <cctype>

namespace kestro {

namespace {

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  // The cast matters because std::tolower is undefined for negative char values, such as UTF-8
  // bytes where char is signed.
  const auto lower = [](char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  };
  // The size test comes first so that std::equal cannot read past the end of text; an empty prefix
  // matches everything.
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [&lower](char a, char b) { return lower(a) == lower(b); });
}

}  // namespace

void selectString(ListControl& list, int startIndex, std::string_view prefix) {
  const int count = list.itemCount();
  // A start outside the list searches the whole list from its first item.
  const int first = startIndex >= 0 && startIndex < count ? startIndex + 1 : 0;
  // With 4 items and startIndex 2 the order is 3, 0, 1, 2, so the start item is tried last. An
  // empty list skips the loop, and with it the division by zero.
  for (int step = 0; step < count; ++step) {
    const int index = (first + step) % count;
    if (startsWithIgnoringCase(list.itemText(index), prefix)) {
      list.select(index);
      return;
    }
  }
}

}  // namespace kestro
