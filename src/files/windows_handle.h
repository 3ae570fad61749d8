#pragma once

#include <windows.h>

#include <string>
#include <utility>

namespace kestro {

// Owns one Win32 handle (a file's, a folder's, a token's).
class Handle {
 public:
  explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
  ~Handle() {
    if (valid()) {
      CloseHandle(handle_);
    }
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  Handle& operator=(Handle&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }

  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE get() const { return handle_; }

  // True when the handle closed cleanly; it is released either way.
  bool close() {
    const BOOL closed = valid() && CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    return closed != 0;
  }

 private:
  HANDLE handle_;
};

// Why a system call failed, for messages: the failures a user meets every day worded as on every
// other platform, anything rarer in the system's own words.
std::string systemReason(DWORD error);

}  // namespace kestro
