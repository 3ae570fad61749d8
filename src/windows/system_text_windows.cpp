/*
 * Turns Windows wide text and system error codes into UTF-8. systemText fetches the message, trims
 * its line end and converts it through utf8Text.
 */
#include <windows.h>

#include <algorithm>
#include <memory>

#include "windows/system_text.h"

namespace kestro {
namespace {

struct LocalRelease {
  void operator()(wchar_t* text) const { LocalFree(text); }
};

}  // namespace

std::string utf8Text(const std::wstring& wide) {
  // WideCharToMultiByte treats a zero length as an error, so empty text returns early.
  if (wide.empty()) {
    return {};
  }
  const int wideLength = static_cast<int>(wide.size());
  // This call only measures; given an explicit length, it counts no terminator.
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, text.data(), length, nullptr, nullptr);
  return text;
}

std::string systemText(unsigned long error) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  // FormatMessageW allocates the buffer, which LocalFree must release; on failure it stays null
  // and the text is empty.
  const std::unique_ptr<wchar_t, LocalRelease> owned(buffer);
  std::wstring wide(buffer != nullptr ? buffer : L"", buffer != nullptr ? length : 0);
  while (!wide.empty() && (wide.back() == L'\r' || wide.back() == L'\n')) {
    wide.pop_back();
  }
  return utf8Text(wide);
}

}  // namespace kestro
