#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <system_error>

#include "app/file_access.h"
#include "app/file_ownership_posix.h"
#include "app/read_whole_file.h"
#include "app/temporary_files_posix.h"
#include "posix/file_descriptor.h"

namespace kestro {
namespace {

// As many links as the kernel itself follows before it gives up with ELOOP.
constexpr int maxLinkHops = 40;
constexpr int maxTemporaryNameTries = 100;

std::string reason(int error) {
  return std::strerror(error);
}

ReadResult readFailure(std::string message) {
  return ReadResult{ReadStatus::failed, {}, std::move(message)};
}

std::string notRegular(const std::string& name) {
  return name + " is not a regular file.";
}

// Whether the kernel, guarding shared folders, would follow the link `link` (whose own status is
// `status`): in a sticky, world-writable folder only a link of the follower's own or of the
// folder's owner is followed, so that another user cannot point a save at someone else's file.
// The rule holds here even where the kernel's guard is switched off.
bool mayFollow(const std::filesystem::path& link, const struct stat& status) {
  if (status.st_uid == ::geteuid()) {
    return true;
  }
  const std::filesystem::path parent = link.parent_path();
  struct stat folder {};
  if (::stat(parent.empty() ? "." : parent.c_str(), &folder) != 0) {
    return false;
  }
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return !shared || folder.st_uid == status.st_uid;
}

// A file without a name until it is complete, so that a save killed midway leaves nothing. It
// gets its name through /proc, which must be there.
FileDescriptor openUnnamed(const std::filesystem::path& folder) {
  if (::access("/proc/self/fd", X_OK) != 0) {
    errno = EOPNOTSUPP;
    return FileDescriptor();
  }
  return FileDescriptor(::open(folder.c_str(), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0666));
}

// The file systems and kernels that cannot make a file without a name say so in these ways.
bool unnamedUnsupported(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

std::string withAnd(const std::vector<std::string>& clauses) {
  std::string text;
  for (std::size_t i = 0; i < clauses.size(); ++i) {
    text += i == 0 ? "" : i + 1 == clauses.size() ? " and " : ", ";
    text += clauses[i];
  }
  return text;
}

std::string otherLinks(nlink_t links) {
  return links == 2 ? "its other name (a hard link) still holds the old content"
                    : "its " + std::to_string(links - 1) +
                          " other names (hard links) still hold the old content";
}

}  // namespace

ReadResult readWholeFileIf(const std::filesystem::path& path,
                           const std::function<bool(std::uintmax_t)>& acceptsLength) {
  const std::string name = displayPath(path);
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!fd.valid()) {
    return readFailure("Cannot open " + name + ": " + reason(errno));
  }
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) {
    return readFailure("Cannot open " + name + ": " + reason(errno));
  }
  if (!S_ISREG(status.st_mode)) {
    return readFailure(notRegular(name));
  }
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    return readFailure("Cannot read " + name + ": " + reason(errno));
  }

  const auto length = static_cast<std::uintmax_t>(status.st_size);
  if (!acceptsLength(length)) {
    return ReadResult{ReadStatus::sizeRefused, {}, {}};
  }
  // One byte more than the length, so that a file still growing shows itself.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length) + 1);
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t count = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count < 0) {
      return readFailure("Cannot read " + name + ": " + reason(errno));
    }
    if (count == 0) {
      break;
    }
    got += static_cast<std::size_t>(count);
  }
  if (got != length) {
    return readFailure("Cannot read " + name + ": the file changed while it was being read.");
  }
  bytes.resize(got);
  return ReadResult{ReadStatus::read, std::move(bytes), {}};
}

struct FileReplacement::Pending {
  std::string name;                 // what the user chose, for messages
  std::filesystem::path target;     // with symbolic links followed
  std::filesystem::path folder;     // where the target is
  std::filesystem::path temporary;  // the temporary file's name while it has one
  FileDescriptor fd;
  FileDescriptor lock;  // a second descriptor that holds the lock until the rename is done
  bool replacing = false;
  nlink_t links = 1;                 // names of the old file, this one included
  std::vector<std::string> changes;  // what the new file could not keep of the old one

  ~Pending() {
    if (!temporary.empty()) {
      ::unlink(temporary.c_str());
    }
  }

  std::string cannotWrite(int error) const {
    return "Cannot write " + name + ": " + reason(error) + "." +
           (replacing ? " The file was not changed." : "");
  }

  // Gives up: the temporary file goes, the target stays as it was.
  std::string abandon(int error) {
    std::string message = cannotWrite(error);
    if (!temporary.empty() && ::unlink(temporary.c_str()) != 0) {
      message += " The temporary file " + displayPath(temporary) + " could not be removed.";
    }
    temporary.clear();
    return message;
  }

  // Holds the lock on the new file, through a descriptor of its own so that closing `fd` (and
  // hearing how that went) does not let it go.
  bool hold() {
    lock = FileDescriptor(::dup(fd.get()));
    return lock.valid() && holdTemporaryFile(lock.get());
  }

  // Creates the temporary file under a fresh name; a save that cleans up cannot take it away.
  int createNamed() {
    for (int tries = 0; tries < maxTemporaryNameTries; ++tries) {
      temporary = folder / temporaryNameFor(target.filename().native());
      fd = FileDescriptor(
          ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
      if (!fd.valid()) {
        const int error = errno;
        temporary.clear();
        if (error != EEXIST) {
          return error;
        }
        continue;
      }
      if (!hold()) {
        if (errno != EWOULDBLOCK) {
          return errno;
        }
        temporary.clear();  // a save that cleans up took it in the moment before, and removes it
        continue;
      }
      struct stat opened {};
      struct stat named {};
      if (::fstat(fd.get(), &opened) == 0 && ::lstat(temporary.c_str(), &named) == 0 &&
          opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
        return 0;
      }
      temporary.clear();  // removed as stale in that moment
    }
    return EEXIST;
  }

  // Gives the unnamed file a name beside the target, ready for the rename.
  int nameUnnamed() {
    const std::string self = "/proc/self/fd/" + std::to_string(fd.get());
    for (int tries = 0; tries < maxTemporaryNameTries; ++tries) {
      const std::filesystem::path candidate = folder / temporaryNameFor(target.filename().native());
      if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        temporary = candidate;
        return 0;
      }
      if (errno != EEXIST) {
        return errno;
      }
    }
    return EEXIST;
  }

  std::optional<std::string> warning() const {
    std::vector<std::string> clauses = changes;
    if (links > 1) {
      clauses.push_back(otherLinks(links));
    }
    if (clauses.empty()) {
      return std::nullopt;
    }
    return name + " was saved, but " + withAnd(clauses) + ".";
  }
};

FileReplacement::FileReplacement(const std::filesystem::path& target)
    : pending_(std::make_unique<Pending>()) {
  Pending& p = *pending_;
  p.name = displayPath(target);
  p.target = target;
  struct stat old {};
  for (int hops = 0;; ++hops) {
    if (::lstat(p.target.c_str(), &old) != 0) {
      if (errno != ENOENT) {
        error_ = p.cannotWrite(errno);
      }
      break;
    }
    if (!S_ISLNK(old.st_mode)) {
      if (!S_ISREG(old.st_mode)) {
        error_ = notRegular(p.name);
      }
      p.replacing = true;
      break;
    }
    if (hops == maxLinkHops) {
      error_ = p.cannotWrite(ELOOP);
      break;
    }
    if (!mayFollow(p.target, old)) {
      error_ = "Cannot write " + p.name +
               ": it is a link that another user made in a shared folder, and such links are "
               "not followed.";
      break;
    }
    std::error_code failure;
    const std::filesystem::path link = std::filesystem::read_symlink(p.target, failure);
    if (failure) {
      error_ = p.cannotWrite(failure.value());
      break;
    }
    p.target = link.is_absolute() ? link : p.target.parent_path() / link;
  }
  // A file the user may not write stays protected, even though its folder would let us
  // replace it.
  if (!error_ && p.replacing && ::faccessat(AT_FDCWD, p.target.c_str(), W_OK, AT_EACCESS) != 0) {
    error_ = p.cannotWrite(errno);
  }
  if (error_) {
    pending_.reset();
    return;
  }

  p.folder = p.target.parent_path();
  if (p.folder.empty()) {
    p.folder = ".";
  }
  removeStaleTemporaryFiles(p.folder, p.target.filename().native());
  // A new file gets 0666 less the umask from open itself; a replacement keeps the old bits.
  p.fd = openUnnamed(p.folder);
  int error = 0;
  if (!p.fd.valid()) {
    error = unnamedUnsupported(errno) ? p.createNamed() : errno;
  } else if (!p.hold()) {
    error = errno;
  }
  if (error != 0) {
    error_ = p.abandon(error);
    pending_.reset();
    return;
  }
  if (p.replacing) {
    KeptOwnership kept = keepOwnership(p.fd.get(), old);
    if (kept.error != 0) {
      error_ = p.abandon(kept.error);
      pending_.reset();
      return;
    }
    p.changes = std::move(kept.changes);
  }
  p.links = p.replacing ? old.st_nlink : 1;
}

FileReplacement::~FileReplacement() = default;

std::optional<std::string> FileReplacement::commit(std::span<const std::uint8_t> bytes) {
  if (!pending_) {
    return error_;
  }
  const std::unique_ptr<Pending> p = std::move(pending_);
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = ::write(p->fd.get(), bytes.data() + written, bytes.size() - written);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count <= 0) {
      return p->abandon(count < 0 ? errno : EIO);
    }
    written += static_cast<std::size_t>(count);
  }
  if (::fsync(p->fd.get()) != 0) {
    return p->abandon(errno);
  }
  if (p->temporary.empty()) {
    if (const int error = p->nameUnnamed(); error != 0) {
      return p->abandon(error);
    }
  }
  if (p->fd.close() != 0 || ::rename(p->temporary.c_str(), p->target.c_str()) != 0) {
    return p->abandon(errno);
  }
  p->temporary.clear();
  warning_ = p->warning();

  // The new content is in place; make the rename itself survive a crash.
  FileDescriptor folderFd(::open(p->folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folderFd.valid() || ::fsync(folderFd.get()) != 0) {
    return p->name + " was written, but its folder could not be flushed to disk: " + reason(errno) +
           ".";
  }
  return std::nullopt;
}

}  // namespace kestro
