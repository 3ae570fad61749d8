// Replaces one file through FileReplacement, for the fault-injection script to break from
// outside. Usage: replace_probe TARGET SIZE. Writes SIZE bytes of 'N'; exits 0 when the helper
// reports success, 1 with its message on stderr when it reports failure, 2 on bad usage; its
// warning, if any, follows on stderr.
// It makes no other system call of interest before the helper's, so the script can count them.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "files/file_access.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: replace_probe TARGET SIZE\n", stderr);
    return 2;
  }
  const std::vector<std::uint8_t> bytes(std::strtoul(argv[2], nullptr, 10), 'N');
  kestro::FileReplacement replacement(argv[1]);
  std::optional<std::string> failure = replacement.error();
  if (!failure) {
    failure = replacement.commit(bytes);
  }
  if (failure) {
    std::fprintf(stderr, "%s\n", failure->c_str());
  }
  if (replacement.warning()) {
    std::fprintf(stderr, "%s\n", replacement.warning()->c_str());
  }
  return failure ? 1 : 0;
}
