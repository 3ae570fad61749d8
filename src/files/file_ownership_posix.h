#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

namespace kestro {

struct KeptOwnership {
  int error = 0;                     // errno of a failure that stops the save, or 0
  std::vector<std::string> changes;  // what could not be kept, as clauses for a message
  mode_t setIdMode = 0;              // the bits for `keepSetIdBits`, set-ID bits included
};

// Gives the new file open as `fd` the owner, group and permission bits of the file it is to
// replace, as far as the system lets this user: only the owner and root may give a file away,
// and only to a group they belong to. Set-ID bits stay only when owner and group both do, so
// that the new content never runs with the rights of someone who did not write it. They are
// left for `keepSetIdBits`: writing to the file clears them.
KeptOwnership keepOwnership(int fd, const struct stat& old);

// Gives the new file open as `fd`, now written, the set-ID bits of `kept.setIdMode`, if any.
// The system may drop them all the same (a set-group-ID bit for a group this user is not in);
// that is added to `kept.changes`. Returns the errno of a failure, or 0.
int keepSetIdBits(int fd, KeptOwnership& kept);

}  // namespace kestro
