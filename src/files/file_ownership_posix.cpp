/*
 * Moves owner, group and mode from a file about to be replaced onto its open replacement, then
 * checks with fstat what really took effect. The first pass runs before the content is written and
 * the second after it; KeptOwnership carries the pending mode between them and gathers the clauses
 * for the user.
 */
#include "files/file_ownership_posix.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>

namespace kestro {
namespace {

std::string userName(uid_t uid) {
  // The entry lies in storage that a later lookup may overwrite, so the name is copied out at
  // once.
  const passwd* user = ::getpwuid(uid);
  return user != nullptr ? user->pw_name : "user " + std::to_string(uid);
}

std::string groupName(gid_t gid) {
  const group* found = ::getgrgid(gid);
  return found != nullptr ? found->gr_name : "group " + std::to_string(gid);
}

// Expects at least one set-ID bit in `mode`; with neither, it would name the set-group-ID bit.
std::string setIdBits(mode_t mode) {
  if ((mode & S_ISUID) != 0 && (mode & S_ISGID) != 0) {
    return "its set-user-ID and set-group-ID bits were cleared";
  }
  return (mode & S_ISUID) != 0 ? "its set-user-ID bit was cleared"
                               : "its set-group-ID bit was cleared";
}

}  // namespace

KeptOwnership keepOwnership(int fd, const struct stat& old) {
  KeptOwnership kept;
  struct stat now {};
  if (::fstat(fd, &now) != 0) {
    kept.error = errno;
    return kept;
  }
  if (now.st_uid != old.st_uid || now.st_gid != old.st_gid) {
    // Refused unless allowed; then at least the group, which a member may give.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
      // Whatever this achieves, the fstat below finds out and the user is told.
      [[maybe_unused]] const int groupOnly = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    if (::fstat(fd, &now) != 0) {
      kept.error = errno;
      return kept;
    }
  }
  mode_t mode = old.st_mode & 07777;
  if (now.st_uid != old.st_uid) {
    kept.changes.push_back("it now belongs to you instead of " + userName(old.st_uid));
  }
  if (now.st_gid != old.st_gid) {
    kept.changes.push_back("its group is now " + groupName(now.st_gid) + " instead of " +
                           groupName(old.st_gid));
  }
  // So far `changes` holds only owner and group clauses, so a non-empty list means one of them
  // differs: 06755 then becomes 0755.
  if (!kept.changes.empty() && (mode & (S_ISUID | S_ISGID)) != 0) {
    kept.changes.push_back(setIdBits(mode));
    mode &= ~static_cast<mode_t>(S_ISUID | S_ISGID);
  }
  // Stored before the set-ID bits are masked off: 04755 is kept here, while the file gets 0755 for
  // now.
  kept.setIdMode = mode;
  mode &= ~static_cast<mode_t>(S_ISUID | S_ISGID);
  if ((now.st_mode & 07777) != mode && ::fchmod(fd, mode) != 0) {
    kept.error = errno;
  }
  return kept;
}

int keepSetIdBits(int fd, KeptOwnership& kept) {
  const mode_t setId = kept.setIdMode & (S_ISUID | S_ISGID);
  if (setId == 0) {
    return 0;
  }
  struct stat now {};
  if (::fchmod(fd, kept.setIdMode) != 0 || ::fstat(fd, &now) != 0) {
    return errno;
  }
  // Asked for 06000 but left with 04000, `dropped` is 02000.
  if (const mode_t dropped = setId & ~now.st_mode; dropped != 0) {
    kept.changes.push_back(setIdBits(dropped));
  }
  return 0;
}

}  // namespace kestro
