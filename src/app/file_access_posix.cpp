#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

#include "app/file_access.h"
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

// The name of a temporary file beside `target`; hidden, and recognisable as ours.
std::filesystem::path temporaryNameFor(const std::filesystem::path& target) {
  static constexpr std::string_view letters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
  std::string suffix(6, ' ');
  for (char& letter : suffix) {
    letter = letters[pick(generator)];
  }
  std::filesystem::path name = ".";
  name += target.filename();
  name += "." + suffix + ".tmp";
  return target.parent_path() / name;
}

}  // namespace

ReadResult readWholeFile(const std::filesystem::path& path,
                         std::span<const std::uintmax_t> acceptedSizes) {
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
  if (std::find(acceptedSizes.begin(), acceptedSizes.end(), length) == acceptedSizes.end()) {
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
  std::filesystem::path temporary;  // empty once renamed or removed
  FileDescriptor fd;
  bool replacing = false;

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
    if (::unlink(temporary.c_str()) != 0) {
      message += " The temporary file " + displayPath(temporary) + " could not be removed.";
    }
    temporary.clear();
    return message;
  }
};

FileReplacement::FileReplacement(const std::filesystem::path& target)
    : pending_(std::make_unique<Pending>()) {
  Pending& p = *pending_;
  p.name = displayPath(target);
  p.target = target;
  mode_t mode = 0666;
  for (int hops = 0;; ++hops) {
    struct stat status {};
    if (::lstat(p.target.c_str(), &status) != 0) {
      if (errno != ENOENT) {
        error_ = p.cannotWrite(errno);
      }
      break;
    }
    if (!S_ISLNK(status.st_mode)) {
      if (!S_ISREG(status.st_mode)) {
        error_ = notRegular(p.name);
      }
      p.replacing = true;
      mode = status.st_mode & 07777;
      break;
    }
    if (hops == maxLinkHops) {
      error_ = p.cannotWrite(ELOOP);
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

  // A new file gets 0666 less the umask from open itself; a replacement keeps the old bits.
  for (int tries = 0; !p.fd.valid() && tries < maxTemporaryNameTries; ++tries) {
    p.temporary = temporaryNameFor(p.target);
    p.fd = FileDescriptor(
        ::open(p.temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (!p.fd.valid() && errno != EEXIST) {
      break;
    }
  }
  if (!p.fd.valid()) {
    const int error = errno;
    p.temporary.clear();
    error_ = p.cannotWrite(error);
  } else if (p.replacing && ::fchmod(p.fd.get(), mode) != 0) {
    error_ = p.abandon(errno);
  }
  if (error_) {
    pending_.reset();
  }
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
  if (::fsync(p->fd.get()) != 0 || p->fd.close() != 0) {
    return p->abandon(errno);
  }
  if (::rename(p->temporary.c_str(), p->target.c_str()) != 0) {
    return p->abandon(errno);
  }
  p->temporary.clear();

  // The new content is in place; make the rename itself survive a crash.
  std::filesystem::path folder = p->target.parent_path();
  if (folder.empty()) {
    folder = ".";
  }
  FileDescriptor folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folderFd.valid() || ::fsync(folderFd.get()) != 0) {
    return p->name + " was written, but its folder could not be flushed to disk: " + reason(errno) +
           ".";
  }
  return std::nullopt;
}

}  // namespace kestro
