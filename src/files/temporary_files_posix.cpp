#include "files/temporary_files_posix.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <random>

#include "posix/file_descriptor.h"

namespace kestro {
namespace {

constexpr std::string_view prefix = ".kestro-config-";
constexpr std::string_view suffix = ".tmp";
constexpr std::size_t hashLength = 16;
constexpr std::size_t randomLength = 8;
constexpr std::string_view letters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// 64-bit FNV-1a: ties a temporary file to its target's name; no secret is involved.
std::string nameHash(std::string_view name) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const char c : name) {
    hash = (hash ^ static_cast<std::uint8_t>(c)) * 0x100000001b3u;
  }
  static constexpr std::string_view hex = "0123456789abcdef";
  std::string text(hashLength, '0');
  for (std::size_t i = hashLength; i-- > 0; hash >>= 4) {
    text[i] = hex[hash & 0xFu];
  }
  return text;
}

// The part of the name that every temporary file of `targetName` shares.
std::string stemFor(std::string_view targetName) {
  return std::string(prefix) + nameHash(targetName) + "-";
}

bool isTemporaryNameOf(std::string_view name, std::string_view stem) {
  if (name.size() != stem.size() + randomLength + suffix.size() || !name.starts_with(stem) ||
      !name.ends_with(suffix)) {
    return false;
  }
  const std::string_view random = name.substr(stem.size(), randomLength);
  return random.find_first_not_of(letters) == std::string_view::npos;
}

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes `name` from the folder open as `folder` when it is a stale temporary file of ours.
void removeIfStale(int folder, const char* name) {
  struct stat listed {};
  if (::fstatat(folder, name, &listed, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(listed.st_mode) ||
      listed.st_uid != ::geteuid()) {
    return;
  }
  // Any access mode will do for the lock; a replacement's bits may allow only one of them.
  constexpr int openFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  FileDescriptor fd(::openat(folder, name, O_RDONLY | openFlags));
  if (!fd.valid()) {
    fd = FileDescriptor(::openat(folder, name, O_WRONLY | openFlags));
  }
  struct stat opened {};
  if (!fd.valid() || ::fstat(fd.get(), &opened) != 0 || !sameFile(listed, opened) ||
      ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
    return;
  }
  // Nobody can be saving through it now; make sure the name still means this very file.
  struct stat again {};
  if (::fstatat(folder, name, &again, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(opened, again)) {
    ::unlinkat(folder, name, 0);
  }
}

}  // namespace

std::string temporaryNameFor(std::string_view targetName) {
  static std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
  std::string name = stemFor(targetName);
  for (std::size_t i = 0; i < randomLength; ++i) {
    name += letters[pick(generator)];
  }
  return name + std::string(suffix);
}

bool holdTemporaryFile(int fd) {
  return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

void removeStaleTemporaryFiles(int folder, std::string_view targetName) {
  const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listed < 0) {
    return;
  }
  // The listing owns the descriptor from here on, also when it cannot be made.
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::fdopendir(listed), ::closedir);
  if (!listing) {
    ::close(listed);
    return;
  }
  const std::string stem = stemFor(targetName);
  while (const dirent* entry = ::readdir(listing.get())) {
    if (isTemporaryNameOf(entry->d_name, stem)) {
      removeIfStale(::dirfd(listing.get()), entry->d_name);
    }
  }
}

}  // namespace kestro
