#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "interfaces/message_sink.h"

namespace kestro {

// One kept copy of a replaced file, as the history lists it.
struct KeptCopyEntry {
  std::filesystem::path copy;                  // the copy itself
  std::chrono::system_clock::time_point when;  // when it was kept (its name's stamp)
  std::filesystem::path name;                  // the name of the file it replaced
  // The file it replaced, from its origin record; nothing when the record is missing or damaged.
  std::optional<std::filesystem::path> origin;
  // The firmware text, when the copy is a settings file.
  std::optional<std::string> firmware;
};

// The kept copies in `folder`, newest first; with `of`, only those taken from that file (by its
// absolute path, or as the same file where both still exist). A folder that is missing or cannot
// be read holds none.
std::vector<KeptCopyEntry> keptCopies(const std::filesystem::path& folder,
                                      const std::optional<std::filesystem::path>& of = {});

struct FoundCopy {
  std::optional<KeptCopyEntry> entry;
  std::string error;  // when there is no entry: why, naming what was asked for
};

// The kept copy `copy` names: a copy's name in `folder`, or the path of a copy there.
FoundCopy findKeptCopy(const std::filesystem::path& folder, const std::filesystem::path& copy);

struct RestoreOutcome {
  bool restored = false;
  std::filesystem::path target;                   // the file written, when restored
  std::optional<std::filesystem::path> keptCopy;  // where the file it replaced went
};

// Writes the copy back over `target`, or over the file it was taken from when no target is
// given, through the one safe save (which keeps the file it replaces in turn, and reads what it
// wrote back). A copy whose origin is unknown needs a target. Everything the user should hear
// goes to `messages`.
RestoreOutcome restoreKeptCopy(const KeptCopyEntry& entry,
                               const std::optional<std::filesystem::path>& target,
                               MessageSink& messages);

}  // namespace kestro
