#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestro {

// Any bytes as UTF-8 text for a message or a terminal: printable UTF-8 stays as it is; every
// other byte (a control character, C0 or C1, a bidirectional control, a broken or overlong
// sequence) becomes \xNN, so that nothing from outside can drive the terminal, reorder what is
// read or break a message apart. A backslash, which starts every escape, is shown as \x5C too,
// so that different texts never read the same; so is each byte of `alsoEscaped`.
std::string escapedText(std::string_view bytes, std::string_view alsoEscaped = {});

// The same for a Windows path as UTF-8, whose backslashes separate its names and are never part
// of one: they stay as they are.
std::string escapedWindowsPath(std::string_view utf8);

// The longest start of `text` of at most `mostBytes` bytes that does not end inside a UTF-8
// character.
std::string_view firstCharacters(std::string_view text, std::size_t mostBytes);

}  // namespace kestro
