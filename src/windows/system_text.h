#pragma once

#include <string>

namespace kestro {

// Text from the Windows API as UTF-8; a lone surrogate becomes U+FFFD.
std::string utf8Text(const std::wstring& wide);

// The system's own text for an error code (GetLastError's, a DWORD), as UTF-8 without the line
// end it comes with; empty when the system has none.
std::string systemText(unsigned long error);

}  // namespace kestro
