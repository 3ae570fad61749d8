#include "files/replaced_copies.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>
#include <system_error>

#include "files/copies_folder.h"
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
constexpr std::string_view noRoomText = "the disk had room for the new file but not for both";

// A copy stamped this far after the moment of pruning was made while the clock ran ahead; a
// copy stamped less far ahead may be another save's, made in the meantime.
constexpr std::chrono::hours aheadOfTime(1);

// Saves of one moment take the next free millisecond; this many are taken before giving up.
constexpr int mostNamesTried = 1000;

std::string stamp(std::chrono::system_clock::time_point when) {
  return utcMoment(when, "%04d-%02u-%02u_%02d-%02d-%02d.%03dZ_");
}

// The length of `name` without a character cut short at its end: a UTF-8 sequence on POSIX
// systems, a surrogate pair on Windows. A name that is no UTF-8 loses at most three bytes.
template <typename Char>
std::size_t characterBoundary(const std::basic_string<Char>& name) {
  std::size_t end = name.size();
  if constexpr (sizeof(Char) == 1) {
    std::size_t back = 0;
    while (back < 3 && back < end &&
           (static_cast<unsigned char>(name[end - 1 - back]) & 0xC0) == 0x80) {
      ++back;
    }
    if (back < end) {
      const auto lead = static_cast<unsigned char>(name[end - 1 - back]);
      const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
      if (lead >= 0xC0 && length > back + 1) {
        end -= back + 1;
      }
    }
  } else {
    if (end > 0 && name[end - 1] >= 0xD800 && name[end - 1] <= 0xDBFF) {
      --end;
    }
  }
  return end;
}

// What an origin record starts with, so that a file that only looks like one is not taken for
// one; the path follows, to the end of the file.
constexpr std::string_view originRecordHeader = "kestro-config kept copy origin\n";
constexpr std::string_view originRecordPrefix = "origin_";
// Longer than any path a system lets a program open.
constexpr std::size_t longestOriginRecord = 64 * 1024;

// A copy's stamp, which sorts as the moments do, for a name isKeptCopyName accepts.
std::string stampOf(const std::filesystem::path& name) {
  const auto& text = name.native();
  return std::string(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(stampLength));
}

bool isOriginRecordName(const std::filesystem::path& name) {
  const auto& text = name.native();
  return text.size() > originRecordPrefix.size() &&
         std::equal(originRecordPrefix.begin(), originRecordPrefix.end(), text.begin()) &&
         isKeptCopyName(text.substr(originRecordPrefix.size()));
}

// The copy an origin record is for.
std::filesystem::path copyOfRecord(const std::filesystem::path& record) {
  return record.native().substr(originRecordPrefix.size());
}

// Records where the copy `name` came from. A record left by a copy of the same name that was
// removed by hand is stale and goes; a record that cannot be made only loses the origin.
void keepOrigin(CopiesFolder& copies, const std::filesystem::path& name,
                const std::filesystem::path& target) {
  std::error_code error;
  const std::filesystem::path original = std::filesystem::absolute(target, error);
  if (error) {
    return;
  }
  const std::filesystem::path record = originRecordName(name);
  const std::vector<std::uint8_t> bytes = originRecord(original.lexically_normal());
  std::string why;
  if (copies.create(record, bytes, why) == CopiesFolder::Created::nameTaken) {
    copies.remove(record);
    copies.create(record, bytes, why);
  }
}

}  // namespace

std::string utcMoment(std::chrono::system_clock::time_point when, const char* layout) {
  using namespace std::chrono;
  const auto milliseconds = floor<std::chrono::milliseconds>(when);
  const auto day = floor<days>(milliseconds);
  const year_month_day date(day);
  const hh_mm_ss time(milliseconds - day);
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), layout, static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()),
                static_cast<int>(time.subseconds().count()));
  return text.data();
}

std::filesystem::path keptCopyName(std::chrono::system_clock::time_point when,
                                   const std::filesystem::path& original) {
  auto name = original.filename().native();
  if (name.size() > longestOriginalName) {
    name.resize(longestOriginalName);
    name.resize(characterBoundary(name));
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

std::optional<std::chrono::system_clock::time_point> keptCopyTime(
    const std::filesystem::path& name) {
  if (!isKeptCopyName(name)) {
    return std::nullopt;
  }
  const std::string text = stampOf(name);
  const auto number = [&text](std::size_t at, std::size_t length) {
    return std::stoi(text.substr(at, length));
  };
  using namespace std::chrono;
  const year_month_day date{year(number(0, 4)), month(static_cast<unsigned>(number(5, 2))),
                            day(static_cast<unsigned>(number(8, 2)))};
  const int hour = number(11, 2);
  const int minute = number(14, 2);
  const int second = number(17, 2);
  if (!date.ok() || hour > 23 || minute > 59 || second > 60) {
    return std::nullopt;
  }
  return sys_days(date) + hours(hour) + minutes(minute) + seconds(second) +
         milliseconds(number(20, 3));
}

std::filesystem::path keptCopyOriginalName(const std::filesystem::path& name) {
  return name.native().substr(stampLength);
}

std::vector<std::filesystem::path> surplusCopies(std::vector<std::filesystem::path> names,
                                                 std::size_t keep,
                                                 std::chrono::system_clock::time_point now,
                                                 const std::filesystem::path& justMade) {
  std::erase_if(names, [](const std::filesystem::path& name) { return !isKeptCopyName(name); });
  const std::size_t count = names.size();
  std::erase(names, justMade);
  const std::size_t others = names.size();
  // The copy just made counts towards those kept, however it is stamped.
  const std::size_t othersKept = keep > count - others ? keep - (count - others) : 0;
  if (others <= othersKept) {
    return {};
  }
  const std::string present = stamp(now + aheadOfTime);
  const auto older = [&present](const std::filesystem::path& a, const std::filesystem::path& b) {
    const std::string stampA = stampOf(a);
    const std::string stampB = stampOf(b);
    const bool futureA = stampA > present;
    const bool futureB = stampB > present;
    if (futureA != futureB) {
      return futureA;
    }
    return a < b;
  };
  std::sort(names.begin(), names.end(), older);
  names.resize(others - othersKept);
  return names;
}

std::filesystem::path originRecordName(const std::filesystem::path& copyName) {
  std::filesystem::path name(originRecordPrefix);
  name += copyName.native();
  return name;
}

std::vector<std::uint8_t> originRecord(const std::filesystem::path& original) {
  std::string text(originRecordHeader);
  text += pathRecordText(original);
  return {text.begin(), text.end()};
}

std::optional<std::filesystem::path> originInRecord(std::span<const std::uint8_t> record) {
  const std::string text(record.begin(), record.end());
  if (text.size() > longestOriginRecord || !text.starts_with(originRecordHeader)) {
    return std::nullopt;
  }
  const std::string pathText = text.substr(originRecordHeader.size());
  if (pathText.empty() || pathText.find('\0') != std::string::npos) {
    return std::nullopt;
  }
  std::filesystem::path origin = pathFromRecordText(pathText);
  if (!origin.is_absolute() || !origin.has_filename()) {
    return std::nullopt;
  }
  return origin;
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
  CopiesFolder copies(*folder);
  if (copies.error()) {
    return {std::nullopt, *copies.error()};
  }
  std::string why;
  for (int tries = 0; tries < mostNamesTried; ++tries, now += std::chrono::milliseconds(1)) {
    const std::filesystem::path name = keptCopyName(now, target);
    switch (copies.create(name, read.bytes, why)) {
      case CopiesFolder::Created::made:
        keepOrigin(copies, name, target);
        return {*folder / name, std::nullopt};
      case CopiesFolder::Created::nameTaken:
        continue;
      case CopiesFolder::Created::failed:
        return {std::nullopt, why};
    }
  }
  return {std::nullopt, displayPath(*folder) + ": every name for this moment is taken"};
}

void discardKeptCopy(const std::filesystem::path& copy) {
  std::error_code ignored;
  std::filesystem::remove(copy, ignored);
  std::filesystem::remove(copy.parent_path() / originRecordName(copy.filename()), ignored);
}

void pruneReplacedCopies(const std::filesystem::path& folder, const std::filesystem::path& justMade,
                         std::chrono::system_clock::time_point now) {
  CopiesFolder copies(folder);
  if (copies.error()) {
    return;
  }
  // A copy that cannot be removed only means the folder holds one more; the save goes on.
  std::vector<std::filesystem::path> names = copies.names();
  for (const std::filesystem::path& surplus :
       surplusCopies(names, keptCopiesLimit, now, justMade.filename())) {
    copies.remove(surplus);
    copies.remove(originRecordName(surplus));
    std::erase(names, surplus);
  }
  // A record whose copy is gone goes too, once it is an hour old: a listing made while another
  // save keeps its copy may show that save's record and miss its copy.
  for (const std::filesystem::path& name : names) {
    if (!isOriginRecordName(name)) {
      continue;
    }
    const std::filesystem::path copy = copyOfRecord(name);
    const auto kept = keptCopyTime(copy);
    if (std::find(names.begin(), names.end(), copy) == names.end() && kept &&
        *kept < now - aheadOfTime) {
      copies.remove(name);
    }
  }
}

std::string noRoomForCopyReason() {
  return std::string(noRoomText);
}

std::string copyNotKeptMessage(const std::filesystem::path& target, const std::string& reason) {
  return displayPath(target) + std::string(notKeptText) + reason;
}

std::string keptCopyNote(const std::filesystem::path& copy) {
  return std::string(keptNoteText) + displayPath(copy) + ")";
}

}  // namespace kestro
