#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <functional>

#include "files/file_access.h"
#include "files/file_ownership_posix.h"
#include "files/read_whole_file.h"
#include "files/temporary_files_posix.h"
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

// Whether the kernel, guarding shared folders, would follow a link (whose own status is
// `status`) in the folder open as `folder`: in a sticky, world-writable folder only a link of
// the follower's own or of the folder's owner is followed, so that another user cannot point a
// save at someone else's file. The rule holds here even where the kernel's guard is switched off.
bool mayFollow(int folder, const struct stat& status) {
  if (status.st_uid == ::geteuid()) {
    return true;
  }
  struct stat folderStatus {};
  if (::fstat(folder, &folderStatus) != 0) {
    return false;
  }
  const bool shared =
      (folderStatus.st_mode & S_ISVTX) != 0 && (folderStatus.st_mode & S_IWOTH) != 0;
  return !shared || folderStatus.st_uid == status.st_uid;
}

std::string plantedLink(const std::string& link) {
  return link +
         " is a link that another user made in a shared folder, and such links are not followed.";
}

// Where a path leads, every link on the way followed by us: the folder that holds its last name,
// open, and that name, which was no link when looked at.
struct Resolved {
  FileDescriptor folder;
  std::filesystem::path folderPath;  // the folder as the path and its links reach it
  std::string name;                  // the last name; "." when the path ends in a folder
  struct stat status {};             // the last name's own, when it exists
  bool exists = false;
  int error = 0;                       // errno when the path cannot be followed
  std::optional<std::string> refused;  // why a link on the way is not followed
};

// The contents of the link `name` in the folder open as `folder`, or nothing (errno set).
std::optional<std::string> readLink(int folder, const std::string& name) {
  std::string text(256, '\0');
  for (;;) {
    const ssize_t length = ::readlinkat(folder, name.c_str(), text.data(), text.size());
    if (length < 0) {
      return std::nullopt;
    }
    if (static_cast<std::size_t>(length) < text.size()) {
      text.resize(static_cast<std::size_t>(length));
      return text;
    }
    text.resize(text.size() * 2);
  }
}

// Walks `path` one name at a time from folder descriptors, so that the rule of `mayFollow` holds
// for every link on the way (a planted link to a folder leads a save elsewhere as well as one to
// the file) and nothing can swap a folder for a link behind our back.
Resolved resolve(const std::filesystem::path& path) {
  Resolved r;
  std::deque<std::string> pending;
  for (const std::filesystem::path& part : path.relative_path()) {
    pending.push_back(part.native());
  }
  const auto restart = [&r](bool absolute) {
    r.folder = FileDescriptor(::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    r.folderPath = absolute ? "/" : "";
    r.error = r.folder.valid() ? 0 : errno;
  };
  restart(path.is_absolute());
  if (pending.empty() && r.error == 0) {
    r.error = ENOENT;
  }
  int hops = 0;
  while (!pending.empty() && r.error == 0) {
    std::string name = std::move(pending.front());
    pending.pop_front();
    const bool last = pending.empty();
    if (name.empty() || name == ".") {
      if (!last) {
        continue;
      }
      // Not `name = "."`: GCC 12 at -O3 reports an overlapping copy there that is not (its bug
      // 105329), which -Werror would turn into a failed build.
      name.assign(1, '.');
    }
    struct stat status {};
    if (::fstatat(r.folder.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
      r.error = errno;
      if (last && r.error == ENOENT) {
        r.error = 0;
        r.name = name;
      }
      return r;
    }
    if (S_ISLNK(status.st_mode)) {
      if (++hops > maxLinkHops) {
        r.error = ELOOP;
        return r;
      }
      if (!mayFollow(r.folder.get(), status)) {
        r.refused = plantedLink(last ? "it" : displayPath(r.folderPath / name));
        return r;
      }
      const std::optional<std::string> text = readLink(r.folder.get(), name);
      if (!text || text->empty()) {
        r.error = text ? ENOENT : errno;
        return r;
      }
      const std::filesystem::path link(*text);
      const std::filesystem::path parts = link.relative_path();
      for (auto part = std::make_reverse_iterator(parts.end());
           part != std::make_reverse_iterator(parts.begin()); ++part) {
        pending.push_front(part->native());
      }
      if (link.is_absolute()) {
        restart(true);
      }
      if (pending.empty()) {
        pending.push_back(".");  // a link to "/"
      }
      continue;
    }
    if (last) {
      r.name = name;
      r.status = status;
      r.exists = true;
      return r;
    }
    FileDescriptor next(
        ::openat(r.folder.get(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!next.valid()) {
      r.error = errno;
      return r;
    }
    r.folder = std::move(next);
    r.folderPath /= name;
  }
  return r;
}

// A file without a name until it is complete, so that a save killed midway leaves nothing. It
// gets its name through /proc, which must be there.
FileDescriptor openUnnamed(int folder) {
  if (::access("/proc/self/fd", X_OK) != 0) {
    errno = EOPNOTSUPP;
    return FileDescriptor();
  }
  return FileDescriptor(::openat(folder, ".", O_WRONLY | O_TMPFILE | O_CLOEXEC, 0666));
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
                           const std::function<bool(std::uintmax_t)>& acceptsLength,
                           CacheUse cache) {
  const std::string name = displayPath(path);
  FileDescriptor fd;
  // A name that became a link since it was looked at is walked again.
  for (int tries = 0; !fd.valid(); ++tries) {
    const Resolved resolved = resolve(path);
    if (resolved.refused) {
      return readFailure("Cannot open " + name + ": " + *resolved.refused);
    }
    if (resolved.error != 0 || !resolved.exists) {
      return readFailure("Cannot open " + name + ": " +
                         reason(resolved.error != 0 ? resolved.error : ENOENT));
    }
    fd = FileDescriptor(::openat(resolved.folder.get(), resolved.name.c_str(),
                                 O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW));
    if (!fd.valid() && (errno != ELOOP || tries == maxLinkHops)) {
      return readFailure("Cannot open " + name + ": " + reason(errno));
    }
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
  if (cache == CacheUse::fromDevice) {
    // What was just written is still in the cache. Flushed, its pages are clean and may be
    // dropped, so that the reads below go to the device. The drop is only advice: where the
    // system does not take it, the bytes come from the cache, as they would without it.
    if (::fdatasync(fd.get()) != 0) {
      return readFailure("Cannot read " + name + ": " + reason(errno));
    }
    ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_DONTNEED);
  }
  // One byte more than the length, so that a file still growing shows itself.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length) + 1);
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t count =
        ::pread(fd.get(), bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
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
  std::string name;                  // what the user chose, for messages
  FileDescriptor folder;             // where the target is, with links on the way followed
  std::filesystem::path folderPath;  // how the path reaches that folder, for messages
  std::string targetName;            // the target's name in it
  std::string temporary;             // the temporary file's name there while it has one
  FileDescriptor fd;
  FileDescriptor lock;  // a second descriptor that holds the lock until the rename is done
  bool replacing = false;
  nlink_t links = 1;   // names of the old file, this one included
  KeptOwnership kept;  // what the new file could not keep of the old one, and its mode

  ~Pending() {
    if (!temporary.empty()) {
      ::unlinkat(folder.get(), temporary.c_str(), 0);
    }
  }

  std::string cannotWrite(int error) const {
    return "Cannot write " + name + ": " + reason(error) + "." +
           (replacing ? " The file was not changed." : "");
  }

  // Gives up: the temporary file goes, the target stays as it was.
  std::string abandon(int error) {
    std::string message = cannotWrite(error);
    if (!temporary.empty() && ::unlinkat(folder.get(), temporary.c_str(), 0) != 0) {
      message += " The temporary file " +
                 displayPath((folderPath.empty() ? "." : folderPath) / temporary) +
                 " could not be removed.";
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
      temporary = temporaryNameFor(targetName);
      fd = FileDescriptor(::openat(folder.get(), temporary.c_str(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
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
      if (::fstat(fd.get(), &opened) == 0 &&
          ::fstatat(folder.get(), temporary.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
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
      const std::string candidate = temporaryNameFor(targetName);
      if (::linkat(AT_FDCWD, self.c_str(), folder.get(), candidate.c_str(), AT_SYMLINK_FOLLOW) ==
          0) {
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
    std::vector<std::string> clauses = kept.changes;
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
  Resolved resolved = resolve(target);
  if (resolved.refused) {
    error_ = "Cannot write " + p.name + ": " + *resolved.refused;
  } else if (resolved.error != 0) {
    error_ = p.cannotWrite(resolved.error);
  } else if (resolved.exists) {
    if (!S_ISREG(resolved.status.st_mode)) {
      error_ = notRegular(p.name);
    }
    p.replacing = true;
  }
  // A file the user may not write stays protected, even though its folder would let us
  // replace it.
  if (!error_ && p.replacing &&
      ::faccessat(resolved.folder.get(), resolved.name.c_str(), W_OK, AT_EACCESS) != 0) {
    error_ = p.cannotWrite(errno);
  }
  if (error_) {
    pending_.reset();
    return;
  }
  const struct stat old = resolved.status;
  p.folder = std::move(resolved.folder);
  p.folderPath = std::move(resolved.folderPath);
  p.targetName = std::move(resolved.name);

  removeStaleTemporaryFiles(p.folder.get(), p.targetName);
  // A new file gets 0666 less the umask from open itself; a replacement keeps the old bits.
  p.fd = openUnnamed(p.folder.get());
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
    p.kept = keepOwnership(p.fd.get(), old);
    if (p.kept.error != 0) {
      error_ = p.abandon(p.kept.error);
      pending_.reset();
      return;
    }
  }
  p.links = p.replacing ? old.st_nlink : 1;
}

FileReplacement::~FileReplacement() = default;

std::optional<std::string> FileReplacement::commit(std::span<const std::uint8_t> bytes) {
  if (!pending_) {
    return error_;
  }
  const std::unique_ptr<Pending> p = std::move(pending_);
  const auto fail = [this, &p](int error) {
    lackedRoom_ = error == ENOSPC || error == EDQUOT;
    return p->abandon(error);
  };
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = ::write(p->fd.get(), bytes.data() + written, bytes.size() - written);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count <= 0) {
      return fail(count < 0 ? errno : EIO);
    }
    written += static_cast<std::size_t>(count);
  }
  // Writing cleared the set-ID bits; they go back on now that the content is final.
  if (const int error = keepSetIdBits(p->fd.get(), p->kept); error != 0) {
    return fail(error);
  }
  if (::fsync(p->fd.get()) != 0) {
    return fail(errno);
  }
  if (p->temporary.empty()) {
    if (const int error = p->nameUnnamed(); error != 0) {
      return fail(error);
    }
  }
  if (p->fd.close() != 0 || ::renameat(p->folder.get(), p->temporary.c_str(), p->folder.get(),
                                       p->targetName.c_str()) != 0) {
    return fail(errno);
  }
  p->temporary.clear();
  replaced_ = true;
  warning_ = p->warning();

  // The new content is in place; make the rename itself survive a crash.
  FileDescriptor folderFd(::openat(p->folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folderFd.valid() || ::fsync(folderFd.get()) != 0) {
    return p->name + " was written, but its folder could not be flushed to disk: " + reason(errno) +
           ".";
  }
  return std::nullopt;
}

}  // namespace kestro
