#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/copies_folder.h"
#include "files/file_access.h"
#include "files/temporary_files_posix.h"
#include "posix/file_descriptor.h"

namespace kestro {
namespace {

// What the temporary files of copies being written are named for, so that the next copy removes
// those that a killed save left.
constexpr std::string_view temporaryStem = "replaced-copy";

std::string reason(int error) {
  return std::strerror(error);
}

std::string belongsToAnother(const std::filesystem::path& folder) {
  return displayPath(folder) + " belongs to another user";
}

bool writableByOthers(const struct stat& status, bool copies) {
  if (copies) {
    return (status.st_mode & (S_IWGRP | S_IWOTH)) != 0;
  }
  // Above the copies' own folder, a shared folder will do when it is sticky: nobody else can
  // move or replace what the user has in it.
  return (status.st_mode & S_IWOTH) != 0 && (status.st_mode & S_ISVTX) == 0;
}

}  // namespace

struct CopiesFolder::Open {
  FileDescriptor folder;
};

// The folder is walked one name at a time from "/". Above the user's own folders (the system's
// "/home", say) links are followed, as any program follows them; from the first folder that
// belongs to the user on, every name must be a real folder of the user's own: a link there, or
// a folder of another user, could point the copies (and a root that runs with another user's
// HOME) at a place of that user's choosing. What is missing is made, 0700, in a folder of the
// user's own only.
CopiesFolder::CopiesFolder(const std::filesystem::path& folder) {
  if (!folder.is_absolute()) {
    error_ = displayPath(folder) + ": not an absolute path";
    return;
  }
  const uid_t user = ::geteuid();
  FileDescriptor current(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  std::filesystem::path reached("/");
  struct stat status {};
  if (!current.valid() || ::fstat(current.get(), &status) != 0) {
    error_ = "/: " + reason(errno);
    return;
  }
  bool mine = status.st_uid == user;
  const std::filesystem::path parts = folder.relative_path();
  for (auto at = parts.begin(); at != parts.end(); ++at) {
    const std::filesystem::path& part = *at;
    const std::filesystem::path here = reached / part;
    const bool copies = std::next(at) == parts.end();
    FileDescriptor next(
        ::openat(current.get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!next.valid() && errno == ENOENT) {
      if (!mine) {
        error_ = belongsToAnother(reached);
        return;
      }
      if (::mkdirat(current.get(), part.c_str(), 0700) != 0 && errno != EEXIST) {
        error_ = displayPath(here) + ": " + reason(errno);
        return;
      }
      next = FileDescriptor(
          ::openat(current.get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    if (!next.valid() && (errno == ELOOP || errno == ENOTDIR)) {
      struct stat link {};
      const bool isLink = ::fstatat(current.get(), part.c_str(), &link, AT_SYMLINK_NOFOLLOW) == 0 &&
                          S_ISLNK(link.st_mode);
      if (isLink && mine) {
        error_ = displayPath(here) + " is a link, and no link is followed there";
        return;
      }
      if (isLink) {
        next = FileDescriptor(
            ::openat(current.get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      } else {
        errno = ENOTDIR;
      }
    }
    if (!next.valid() || ::fstat(next.get(), &status) != 0) {
      error_ = displayPath(here) + ": " + reason(errno);
      return;
    }
    if (status.st_uid == user) {
      mine = true;
    } else if (mine || copies) {
      error_ = belongsToAnother(here);
      return;
    }
    // Copies kept before the folder was made for the user alone become theirs alone too.
    if (copies && mine && (status.st_mode & 077) != 0 && (status.st_mode & 022) == 0) {
      ::fchmod(next.get(), 0700);
    }
    if (mine && writableByOthers(status, copies)) {
      error_ = displayPath(here) + " can be written by other users";
      return;
    }
    current = std::move(next);
    reached = here;
  }
  open_ = std::make_unique<Open>();
  open_->folder = std::move(current);
  removeStaleTemporaryFiles(open_->folder.get(), temporaryStem);
}

CopiesFolder::~CopiesFolder() = default;

CopiesFolder::Created CopiesFolder::create(const std::filesystem::path& name,
                                           std::span<const std::uint8_t> bytes, std::string& why) {
  const int folder = open_->folder.get();
  // The copy is written whole under a temporary name and then linked to its own, which fails
  // on a name that is taken, whatever it is: no copy is overwritten, no link followed.
  std::string temporary;
  FileDescriptor fd;
  const auto fail = [&](int error) {
    why = displayPath(name) + ": " + reason(error);
    if (fd.valid()) {
      ::unlinkat(folder, temporary.c_str(), 0);
    }
    return Created::failed;
  };
  for (int tries = 0; !fd.valid(); ++tries) {
    if (tries == 100) {
      return fail(EEXIST);
    }
    temporary = temporaryNameFor(temporaryStem);
    fd = FileDescriptor(::openat(folder, temporary.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.valid()) {
      if (errno != EEXIST) {
        return fail(errno);
      }
      continue;
    }
    // Another save cleaning up may have taken it as stale in the moment before the lock.
    struct stat opened {};
    struct stat named {};
    if (!holdTemporaryFile(fd.get()) || ::fstat(fd.get(), &opened) != 0 ||
        ::fstatat(folder, temporary.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        opened.st_dev != named.st_dev || opened.st_ino != named.st_ino) {
      fd = FileDescriptor();
    }
  }
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = ::write(fd.get(), bytes.data() + written, bytes.size() - written);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count <= 0) {
      return fail(count < 0 ? errno : EIO);
    }
    written += static_cast<std::size_t>(count);
  }
  if (::fsync(fd.get()) != 0) {
    return fail(errno);
  }
  if (::linkat(folder, temporary.c_str(), folder, name.c_str(), 0) != 0) {
    const int error = errno;
    if (error != EEXIST) {
      return fail(error);
    }
    ::unlinkat(folder, temporary.c_str(), 0);
    return Created::nameTaken;
  }
  ::unlinkat(folder, temporary.c_str(), 0);
  ::fsync(folder);
  return Created::made;
}

std::vector<std::filesystem::path> CopiesFolder::names() const {
  std::vector<std::filesystem::path> names;
  const int listed = ::openat(open_->folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listed < 0) {
    return names;
  }
  DIR* listing = ::fdopendir(listed);
  if (listing == nullptr) {
    ::close(listed);
    return names;
  }
  while (const dirent* entry = ::readdir(listing)) {
    names.emplace_back(entry->d_name);
  }
  ::closedir(listing);
  return names;
}

void CopiesFolder::remove(const std::filesystem::path& name) {
  ::unlinkat(open_->folder.get(), name.c_str(), 0);
}

}  // namespace kestro
