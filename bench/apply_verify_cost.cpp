// What reading every saved file back costs `apply`: the same 1,000 settings files written as
// `kestro-settings apply` writes them (open, apply a profile, the safe save with its kept copy),
// once trusting the write and once reading it back from the disk, side by side per file.
//
//   apply_verify_cost [FOLDER...]
//
// Each FOLDER (a card's mount, a tmpfs; the system's temporary folder when none is given) gets a
// scratch folder of its own, removed afterwards. Rounds alternate so that a busy disk weighs on
// both ways alike; the figures are medians over the rounds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "app/profile.h"
#include "app/save_file.h"
#include "app/settings_edit.h"
#include "app/settings_file.h"
#include "interfaces/message_sink.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int fileCount = 1000;
constexpr int rounds = 5;

class CountedMessages : public kestro::MessageSink {
 public:
  void showMessage(std::string_view text) override {
    ++count;
    last = text;
  }
  int count = 0;
  std::string last;
};

// What a save that trusts the write would "read back": exactly what was meant, without a read.
kestro::ReadResult trusted(const std::vector<std::uint8_t>& meant) {
  return {kestro::ReadStatus::read, meant, {}};
}

std::vector<std::uint8_t> settingsFile(std::mt19937& random) {
  kestro::SettingsImage image;
  image.reset();
  for (std::uint8_t& byte : image.body().bytes) {
    byte = static_cast<std::uint8_t>(random() % 3);
  }
  const auto bytes = image.fileBytes();
  return {bytes.begin(), bytes.end()};
}

// One pass of apply over `files`; the seconds it took, or a negative number when a save failed.
double applyOnce(const std::vector<fs::path>& files, const std::vector<kestro::Change>& changes,
                 bool readBack) {
  CountedMessages messages;
  const Clock::time_point start = Clock::now();
  for (const fs::path& file : files) {
    const kestro::OpenedSettings opened = kestro::openSettingsFile(file);
    if (!opened.image) {
      std::cerr << opened.error << "\n";
      return -1;
    }
    std::vector<std::uint8_t> meant;
    const auto contents = [&] {
      const auto bytes =
          kestro::generateAsWindow(*opened.image, changes, std::time(nullptr)).fileBytes();
      meant.assign(bytes.begin(), bytes.end());
      return meant;
    };
    const kestro::SaveOutcome saved =
        readBack
            ? kestro::saveFile(file, messages, contents)
            : kestro::saveFile(file, messages, contents, [&meant](const fs::path&, std::uintmax_t) {
                return trusted(meant);
              });
    if (!saved.saved) {
      std::cerr << messages.last << "\n";
      return -1;
    }
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

bool measure(const fs::path& where, const std::vector<kestro::Change>& changes) {
  const fs::path folder = where / ("kestro-apply-bench-" + std::to_string(std::random_device{}()));
  fs::create_directories(folder / "state");
  // The kept copies go to the scratch folder too, not to the user's own.
  ::setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
  std::mt19937 random(7);
  std::vector<fs::path> files;
  for (int i = 0; i < fileCount; ++i) {
    const fs::path card = folder / ("card" + std::to_string(i));
    fs::create_directory(card);
    files.push_back(card / "DIRUVAVER.bin");
    const std::vector<std::uint8_t> bytes = settingsFile(random);
    std::FILE* out = std::fopen(files.back().c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }
  std::vector<double> plain;
  std::vector<double> verified;
  bool ok = applyOnce(files, changes, false) >= 0;  // a first pass to warm up
  for (int round = 0; ok && round < rounds; ++round) {
    for (const bool readBack : {round % 2 == 0, round % 2 != 0}) {
      const double seconds = applyOnce(files, changes, readBack);
      ok = ok && seconds >= 0;
      (readBack ? verified : plain).push_back(seconds);
    }
  }
  fs::remove_all(folder);
  if (!ok) {
    return false;
  }
  const double perFilePlain = median(plain) / fileCount * 1e3;
  const double perFileVerified = median(verified) / fileCount * 1e3;
  std::printf("%-28s %14.3f %14.3f %14.3f %8.1f%%\n", where.string().c_str(), perFilePlain,
              perFileVerified, perFileVerified - perFilePlain,
              (perFileVerified / perFilePlain - 1) * 100);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const kestro::ParsedProfile profile =
      kestro::parseProfile(R"({"video1080.audio": "ON", "photo.photo_size": "640x480"})");
  std::vector<fs::path> folders;
  for (int i = 1; i < argc; ++i) {
    folders.emplace_back(argv[i]);
  }
  if (folders.empty()) {
    folders.push_back(fs::temp_directory_path());
  }
  std::printf("apply over %d files, ms per file (median of %d rounds each)\n", fileCount, rounds);
  std::printf("%-28s %14s %14s %14s %9s\n", "folder", "not read back", "read back", "cost", "");
  bool ok = true;
  for (const fs::path& folder : folders) {
    ok = measure(folder, *profile.changes) && ok;
  }
  return ok ? 0 : 1;
}
