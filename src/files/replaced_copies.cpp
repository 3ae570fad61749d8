#include "files/replaced_copies.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>
#include <system_error>

#include "files/file_access.h"

namespace kestro {
namespace {

// A replaced file larger than this is no settings file or profile; it is not copied.
constexpr std::uintmax_t largestKeptFile = 16 * 1024 * 1024;

// The stamp before the original name: "2026-12-16_14-30-05.123Z_".
constexpr std::size_t stampLength = 25;
constexpr std::string_view stampShape = "dddd-dd-dd_dd-dd-dd.dddZ_";

// Long enough for any name a user gives a settings file, short enough that stamp and name stay
// within the 255 a file name may have on every system.
constexpr std::size_t longestOriginalName = 200;

// The texts the user reads, in one place.
constexpr std::string_view notKeptText =
    " was saved, but the file it replaced could not be kept first: ";
constexpr std::string_view noFolderText = "the system names no folder for it";
constexpr std::string_view tooLargeText = "it is larger than 16 MiB";
constexpr std::string_view keptNoteText = " (the file it replaced is kept as ";

std::string stamp(std::chrono::system_clock::time_point when) {
  using namespace std::chrono;
  const auto milliseconds = floor<std::chrono::milliseconds>(when);
  const auto day = floor<days>(milliseconds);
  const year_month_day date(day);
  const hh_mm_ss time(milliseconds - day);
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), "%04d-%02u-%02u_%02d-%02d-%02d.%03dZ_",
                static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()),
                static_cast<int>(time.subseconds().count()));
  return text.data();
}

}  // namespace

std::filesystem::path keptCopyName(std::chrono::system_clock::time_point when,
                                   const std::filesystem::path& original) {
  auto name = original.filename().native();
  if (name.size() > longestOriginalName) {
    name.resize(longestOriginalName);
  }
  std::filesystem::path copy(stamp(when));
  copy += name;
  return copy;
}

bool isKeptCopyName(const std::filesystem::path& name) {
  const auto& text = name.native();
  if (text.size() <= stampLength) {
    return false;
  }
  for (std::size_t at = 0; at < stampLength; ++at) {
    const auto c = text[at];
    const bool fits = stampShape[at] == 'd'
                          ? c >= '0' && c <= '9'
                          : c == static_cast<std::filesystem::path::value_type>(stampShape[at]);
    if (!fits) {
      return false;
    }
  }
  return true;
}

std::vector<std::filesystem::path> surplusCopies(std::vector<std::filesystem::path> names,
                                                 std::size_t keep) {
  std::erase_if(names, [](const std::filesystem::path& name) { return !isKeptCopyName(name); });
  if (names.size() <= keep) {
    return {};
  }
  // The stamps sort as the copies were made: the newest come last.
  std::sort(names.begin(), names.end());
  names.resize(names.size() - keep);
  return names;
}

KeptCopy keepReplacedCopy(const std::filesystem::path& target,
                          const std::optional<std::filesystem::path>& folder,
                          std::chrono::system_clock::time_point now) {
  std::error_code error;
  if (!std::filesystem::exists(target, error)) {
    return {};
  }
  if (!folder) {
    return {std::nullopt, std::string(noFolderText)};
  }
  const ReadResult read = readWholeFile(target, largestKeptFile);
  if (read.status == ReadStatus::sizeRefused) {
    return {std::nullopt, std::string(tooLargeText)};
  }
  if (read.status != ReadStatus::read) {
    return {std::nullopt, read.error};
  }
  std::filesystem::create_directories(*folder, error);
  if (error) {
    return {std::nullopt, displayPath(*folder) + ": " + error.message()};
  }
  // Two saves within one millisecond get the next free one.
  std::filesystem::path copy = *folder / keptCopyName(now, target);
  while (std::filesystem::exists(copy, error)) {
    now += std::chrono::milliseconds(1);
    copy = *folder / keptCopyName(now, target);
  }
  FileReplacement output(copy);
  if (output.error()) {
    return {std::nullopt, *output.error()};
  }
  if (const std::optional<std::string> failure = output.commit(read.bytes)) {
    return {std::nullopt, *failure};
  }

  std::vector<std::filesystem::path> names;
  for (std::filesystem::directory_iterator entry(*folder, error), end; !error && entry != end;
       entry.increment(error)) {
    names.push_back(entry->path().filename());
  }
  // A copy that cannot be removed only means the folder holds one more; the save goes on.
  for (const std::filesystem::path& surplus : surplusCopies(std::move(names), keptCopiesLimit)) {
    std::filesystem::remove(*folder / surplus, error);
  }
  return {copy, std::nullopt};
}

std::string copyNotKeptMessage(const std::filesystem::path& target, const std::string& reason) {
  return displayPath(target) + std::string(notKeptText) + reason;
}

std::string keptCopyNote(const std::filesystem::path& copy) {
  return std::string(keptNoteText) + displayPath(copy) + ")";
}

}  // namespace kestro
