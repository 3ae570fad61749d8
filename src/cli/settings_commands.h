#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace kestro::cli {

// What scripts may rely on. `diff` answers 1 when the files differ, like diff(1); `camera` answers
// 1 when no camera is plugged in.
enum ExitStatus : int {
  success = 0,
  failure = 1,
  badInput = 2,
};

// Each command writes its result to `out` and every error to `err`, naming paths as given, and
// returns the exit status.
int showCommand(const std::filesystem::path& file, bool json, std::ostream& out, std::ostream& err);
int setCommand(const std::filesystem::path& file, const std::vector<std::string>& assignments,
               const std::filesystem::path& output, std::ostream& out, std::ostream& err);
int diffCommand(const std::filesystem::path& first, const std::filesystem::path& second,
                std::ostream& out, std::ostream& err);
int exportCommand(const std::filesystem::path& file, std::ostream& out, std::ostream& err);
// With `eject`, once every file is written, each card written to is ejected (ejectCardsHolding).
// With `json`, one document on `out` says what became of each file and each card, what the
// user should hear about a file included; only a profile that cannot be used is said on `err`.
int applyCommand(const std::filesystem::path& profile,
                 const std::vector<std::filesystem::path>& files, bool eject, bool json,
                 std::ostream& out, std::ostream& err);
// Says whether the camera is plugged in, and where its card and the settings file on it are;
// with no camera, why not, on `err`.
int cameraCommand(bool json, std::ostream& out, std::ostream& err);

}  // namespace kestro::cli
