#include "device/sysfs_attribute.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "posix/file_descriptor.h"

namespace kestro {
namespace {

// A failed open or read means the device went away when the attribute's name has gone: the
// kernel removes a device's attributes first and its folder after them. A name that is still
// there (a dangling link, a file we may not read) is a device that cannot be read.
SysfsAttribute failure(const std::filesystem::path& path) {
  struct stat info {};
  const bool gone = ::lstat(path.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
  return {gone ? SysfsAttribute::Outcome::gone : SysfsAttribute::Outcome::unreadable, {}};
}

}  // namespace

SysfsAttribute readSysfsAttribute(const std::filesystem::path& path, std::size_t limit) {
  // Non-blocking, so that opening a FIFO put where an attribute should be cannot hang us.
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.valid()) {
    return failure(path);
  }
  struct stat info {};
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return {SysfsAttribute::Outcome::unreadable, {}};
  }
  std::string text(limit, '\0');
  std::size_t used = 0;
  while (used < limit) {
    const ssize_t got = ::read(file.get(), text.data() + used, limit - used);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      return failure(path);
    }
    if (got == 0) {
      break;
    }
    used += static_cast<std::size_t>(got);
  }
  text.resize(used);
  if (!text.empty() && text.back() == '\n') {
    text.pop_back();
  }
  return {SysfsAttribute::Outcome::read, std::move(text)};
}

}  // namespace kestro
