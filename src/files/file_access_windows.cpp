#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "files/escaped_text.h"
#include "files/file_access.h"
#include "files/read_whole_file.h"
#include "files/windows_handle.h"
#include "windows/system_text.h"

namespace kestro {
namespace {

// The system's own texts vary with the Windows version and language (wine words them
// differently again), and "Access denied" for a folder says nothing useful. The failures a user
// meets every day are worded as on every other platform; anything rarer keeps the system's text.
struct KnownError {
  DWORD code;
  const char* text;
};
// clang-format off
constexpr KnownError knownErrors[] = {
    // code                     text
    {ERROR_FILE_NOT_FOUND,      "No such file or directory"},
    {ERROR_PATH_NOT_FOUND,      "No such file or directory"},
    {ERROR_ACCESS_DENIED,       "Permission denied"},
    {ERROR_SHARING_VIOLATION,   "The file is in use by another program"},
    {ERROR_DISK_FULL,           "No space left on device"},
    {ERROR_HANDLE_DISK_FULL,    "No space left on device"},
    {ERROR_WRITE_PROTECT,       "The disk is write-protected"},
};
// clang-format on

}  // namespace

std::string systemReason(DWORD error) {
  for (const KnownError& known : knownErrors) {
    if (known.code == error) {
      return known.text;
    }
  }
  std::string text = systemText(error);
  while (!text.empty() && text.back() == '.') {
    text.pop_back();
  }
  return escapedText(text);
}

namespace {

ReadResult readFailure(std::string message) {
  return ReadResult{ReadStatus::failed, {}, std::move(message)};
}

// Reads `file` into `buffer` until `room` bytes are in or the file ends. Nothing when exactly
// `length` bytes came, otherwise why the read failed.
std::optional<ReadResult> readExactly(HANDLE file, std::uint8_t* buffer, std::size_t room,
                                      std::size_t length, const std::string& name) {
  std::size_t got = 0;
  while (got < room) {
    DWORD count = 0;
    if (!ReadFile(file, buffer + got, static_cast<DWORD>(room - got), &count, nullptr)) {
      return readFailure("Cannot read " + name + ": " + systemReason(GetLastError()));
    }
    if (count == 0) {
      break;
    }
    got += count;
  }
  if (got != length) {
    return readFailure("Cannot read " + name + ": the file changed while it was being read.");
  }
  return std::nullopt;
}

std::string notRegular(const std::string& name) {
  return name + " is not a regular file.";
}

// Replacing gives the name a new file; the file's other hard links keep the old content.
std::optional<std::string> otherLinksWarning(const std::string& name, DWORD links) {
  if (links < 2) {
    return std::nullopt;
  }
  return name + " was saved, but " +
         (links == 2 ? std::string("its other name (a hard link) still holds the old content")
                     : "its " + std::to_string(links - 1) +
                           " other names (hard links) still hold the old content") +
         ".";
}

// How many names the file has, this one included; 1 when that cannot be told.
DWORD linkCount(const std::filesystem::path& path) {
  Handle file(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  BY_HANDLE_FILE_INFORMATION information{};
  if (!file.valid() || !GetFileInformationByHandle(file.get(), &information)) {
    return 1;
  }
  return information.nNumberOfLinks;
}

// The sector size of the volume that holds `path`: unbuffered reads go by whole sectors, into
// memory aligned to one. 4096, a multiple of every common sector size, when the system does not
// say.
DWORD sectorSize(const std::filesystem::path& path) {
  constexpr DWORD assumed = 4096;
  std::wstring root(MAX_PATH + 1, L'\0');
  DWORD sectorsPerCluster = 0;
  DWORD bytesPerSector = 0;
  DWORD freeClusters = 0;
  DWORD clusters = 0;
  if (!GetVolumePathNameW(std::filesystem::absolute(path).c_str(), root.data(),
                          static_cast<DWORD>(root.size())) ||
      !GetDiskFreeSpaceW(root.c_str(), &sectorsPerCluster, &bytesPerSector, &freeClusters,
                         &clusters) ||
      bytesPerSector == 0 || (bytesPerSector & (bytesPerSector - 1)) != 0) {
    return assumed;
  }
  return std::max(bytesPerSector, assumed);
}

struct AlignedFree {
  void operator()(std::uint8_t* memory) const { _aligned_free(memory); }
};

// Reads `length` bytes of a file opened unbuffered, and one more if it has grown: whole sectors
// into aligned memory, as such a handle demands.
ReadResult readUnbuffered(HANDLE file, const std::filesystem::path& path, std::uintmax_t length,
                          const std::string& name) {
  const std::size_t sector = sectorSize(path);
  const std::size_t room = (static_cast<std::size_t>(length) / sector + 1) * sector;
  const std::unique_ptr<std::uint8_t, AlignedFree> buffer(
      static_cast<std::uint8_t*>(_aligned_malloc(room, sector)));
  if (!buffer) {
    return readFailure("Cannot read " + name + ": " + systemReason(ERROR_NOT_ENOUGH_MEMORY));
  }
  if (std::optional<ReadResult> failed = readExactly(file, buffer.get(), room, length, name)) {
    return *failed;
  }
  return ReadResult{
      ReadStatus::read, std::vector<std::uint8_t>(buffer.get(), buffer.get() + length), {}};
}

}  // namespace

ReadResult readWholeFileIf(const std::filesystem::path& path,
                           const std::function<bool(std::uintmax_t)>& acceptsLength,
                           CacheUse cache) {
  const std::string name = displayPath(path);
  // Unbuffered, the reads go to the device (the system writes out what it still holds of the
  // file first).
  const DWORD flags = cache == CacheUse::fromDevice ? FILE_FLAG_NO_BUFFERING : 0;
  Handle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL | flags, nullptr));
  if (!file.valid()) {
    const DWORD error = GetLastError();
    // Windows refuses to open a folder as a file with "access denied"; say what it is instead.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      return readFailure(notRegular(name));
    }
    return readFailure("Cannot open " + name + ": " + systemReason(error));
  }
  if (GetFileType(file.get()) != FILE_TYPE_DISK) {
    return readFailure(notRegular(name));
  }
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size)) {
    return readFailure("Cannot read " + name + ": " + systemReason(GetLastError()));
  }
  const auto length = static_cast<std::uintmax_t>(size.QuadPart);
  if (!acceptsLength(length)) {
    return ReadResult{ReadStatus::sizeRefused, {}, {}};
  }
  if (cache == CacheUse::fromDevice) {
    return readUnbuffered(file.get(), path, length, name);
  }
  // One byte more than the length, so that a file still growing shows itself.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length) + 1);
  if (std::optional<ReadResult> failed =
          readExactly(file.get(), bytes.data(), bytes.size(), length, name)) {
    return *failed;
  }
  bytes.resize(length);
  return ReadResult{ReadStatus::read, std::move(bytes), {}};
}

struct FileReplacement::Pending {
  std::string name;
  std::filesystem::path target;
  std::filesystem::path temporary;  // empty once moved or removed
  Handle file{INVALID_HANDLE_VALUE};
  bool replacing = false;
  DWORD links = 1;  // names of the old file, this one included

  ~Pending() {
    if (!temporary.empty()) {
      file.close();
      DeleteFileW(temporary.c_str());
    }
  }

  std::string cannotWrite(DWORD error) const {
    return "Cannot write " + name + ": " + systemReason(error) + "." +
           (replacing ? " The file was not changed." : "");
  }

  std::string abandon(DWORD error) {
    std::string message = cannotWrite(error);
    file.close();
    if (!DeleteFileW(temporary.c_str())) {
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
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    p.replacing = true;
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      error_ = notRegular(p.name);
    } else if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
      error_ = p.cannotWrite(ERROR_ACCESS_DENIED);
    }
  } else if (GetLastError() != ERROR_FILE_NOT_FOUND) {
    error_ = p.cannotWrite(GetLastError());
  }
  if (error_) {
    pending_.reset();
    return;
  }
  if (p.replacing) {
    p.links = linkCount(target);
  }
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) {
    folder = L".";
  }
  wchar_t temporary[MAX_PATH];
  if (GetTempFileNameW(folder.c_str(), L"kes", 0, temporary) == 0) {
    error_ = p.cannotWrite(GetLastError());
    pending_.reset();
    return;
  }
  p.temporary = temporary;
  p.file = Handle(CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!p.file.valid()) {
    error_ = p.abandon(GetLastError());
    pending_.reset();
  }
}

FileReplacement::~FileReplacement() = default;

std::optional<std::string> FileReplacement::commit(std::span<const std::uint8_t> bytes) {
  if (!pending_) {
    return error_;
  }
  const std::unique_ptr<Pending> p = std::move(pending_);
  const auto fail = [this, &p](DWORD error) {
    lackedRoom_ = error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL;
    return p->abandon(error);
  };
  std::size_t written = 0;
  while (written < bytes.size()) {
    DWORD count = 0;
    if (!WriteFile(p->file.get(), bytes.data() + written,
                   static_cast<DWORD>(bytes.size() - written), &count, nullptr)) {
      return fail(GetLastError());
    }
    if (count == 0) {
      return fail(ERROR_WRITE_FAULT);
    }
    written += count;
  }
  if (!FlushFileBuffers(p->file.get()) || !p->file.close()) {
    return fail(GetLastError());
  }
  // ReplaceFileW keeps the old file's attributes and security; a new file is simply moved in.
  const BOOL moved =
      p->replacing ? ReplaceFileW(p->target.c_str(), p->temporary.c_str(), nullptr,
                                  REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                   : MoveFileExW(p->temporary.c_str(), p->target.c_str(), MOVEFILE_WRITE_THROUGH);
  if (!moved) {
    return fail(GetLastError());
  }
  p->temporary.clear();
  replaced_ = true;
  warning_ = otherLinksWarning(p->name, p->links);
  return std::nullopt;
}

}  // namespace kestro
