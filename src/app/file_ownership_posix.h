#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

namespace kestro {

struct KeptOwnership {
  int error = 0;                     // errno of a failure that stops the save, or 0
  std::vector<std::string> changes;  // what could not be kept, as clauses for a message
};

// Gives the new file open as `fd` the owner, group and permission bits of the file it is to
// replace, as far as the system lets this user: only the owner and root may give a file away,
// and only to a group they belong to. Set-ID bits stay only when owner and group both do, so
// that the new content never runs with the rights of someone who did not write it.
KeptOwnership keepOwnership(int fd, const struct stat& old);

}  // namespace kestro
