// windows.h first: the security headers build on it.
#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "files/copies_folder.h"
#include "files/file_access.h"
#include "files/windows_handle.h"

namespace kestro {
namespace {

// What the temporary files of copies being written are named; a killed save leaves one, which
// the next copy removes (a running save holds its own open, so it cannot be removed).
constexpr std::wstring_view temporaryPrefix = L".kestro-config-copy-";
constexpr std::wstring_view temporarySuffix = L".tmp";

// The user this program runs as, and the owner it gives what it makes (the Administrators
// group for an elevated administrator), as SDDL strings.
struct Identity {
  std::wstring user;
  std::wstring owner;
};

std::wstring sidText(PSID sid) {
  wchar_t* text = nullptr;
  if (!ConvertSidToStringSidW(sid, &text)) {
    return {};
  }
  std::wstring result(text);
  LocalFree(text);
  return result;
}

Identity identity() {
  Identity who;
  HANDLE raw = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &raw)) {
    return who;
  }
  const Handle token(raw);
  alignas(TOKEN_USER) unsigned char user[256];
  DWORD size = 0;
  if (GetTokenInformation(token.get(), TokenUser, user, sizeof user, &size)) {
    who.user = sidText(reinterpret_cast<TOKEN_USER*>(user)->User.Sid);
  }
  alignas(TOKEN_OWNER) unsigned char owner[256];
  if (GetTokenInformation(token.get(), TokenOwner, owner, sizeof owner, &size)) {
    who.owner = sidText(reinterpret_cast<TOKEN_OWNER*>(owner)->Owner);
  }
  return who;
}

// The owner of the folder open as `folder`, as an SDDL string.
std::wstring ownerOf(HANDLE folder) {
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetSecurityInfo(folder, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr,
                      nullptr, &descriptor) != ERROR_SUCCESS) {
    return {};
  }
  std::wstring text = sidText(owner);
  LocalFree(descriptor);
  return text;
}

// Full control for the user alone, not inherited from above, passed on to what is made inside.
std::wstring privateAcl(const Identity& who) {
  return L"D:P(A;OICI;FA;;;" + who.user + L")";
}

// Opens a folder on the way as itself, not following a link or junction; the copies' own with the
// right to set its ACL.
Handle openFolder(const std::filesystem::path& path, bool copies) {
  const DWORD access = READ_CONTROL | FILE_READ_ATTRIBUTES | (copies ? WRITE_DAC : 0);
  return Handle(CreateFileW(
      path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

bool isReparsePoint(HANDLE folder) {
  BY_HANDLE_FILE_INFORMATION information{};
  return GetFileInformationByHandle(folder, &information) &&
         (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

std::wstring temporaryName() {
  static std::mt19937 generator{std::random_device{}()};
  static constexpr std::wstring_view letters = L"abcdefghijklmnopqrstuvwxyz0123456789";
  std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
  std::wstring name(temporaryPrefix);
  for (int i = 0; i < 8; ++i) {
    name += letters[pick(generator)];
  }
  return name + std::wstring(temporarySuffix);
}

// Gives the open temporary file its own name, failing when that name is taken. Renaming through
// the handle keeps the file open until it has its name, so that no other save clears it away as a
// killed save's leftover in the meantime.
DWORD giveName(HANDLE file, const std::filesystem::path& path) {
  const std::wstring& text = path.native();
  std::vector<std::byte> buffer(sizeof(FILE_RENAME_INFO) + text.size() * sizeof(wchar_t));
  auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  rename->ReplaceIfExists = FALSE;
  rename->RootDirectory = nullptr;
  rename->FileNameLength = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  std::memcpy(rename->FileName, text.c_str(), rename->FileNameLength);
  return SetFileInformationByHandle(file, FileRenameInfo, rename, static_cast<DWORD>(buffer.size()))
             ? ERROR_SUCCESS
             : GetLastError();
}

// Memory the system handed out with LocalAlloc.
struct LocalFreeDeleter {
  void operator()(void* memory) const { LocalFree(memory); }
};
using SecurityDescriptor = std::unique_ptr<void, LocalFreeDeleter>;

}  // namespace

struct CopiesFolder::Open {
  std::filesystem::path folder;
  Handle handle;  // held open, so that the folder cannot be swapped while it is in use
  // The user's alone, given to each copy as it is made: a copy does not depend on the system
  // passing the folder's list on.
  SecurityDescriptor privateDescriptor;
};

// What is missing is made with an ACL for the user alone; from the first folder of the user's own
// (or made here) down, every folder must be a real one (no link or junction) of the user's own,
// and the copies' folder is given that ACL when it has another. Who may make a folder where is
// the ACLs' to say, as everywhere on Windows.
CopiesFolder::CopiesFolder(const std::filesystem::path& folder) {
  if (!folder.is_absolute()) {
    error_ = displayPath(folder) + ": not an absolute path";
    return;
  }
  const Identity who = identity();
  if (who.user.empty()) {
    error_ = "the user this program runs as is not known";
    return;
  }
  PSECURITY_DESCRIPTOR made = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(privateAcl(who).c_str(),
                                                            SDDL_REVISION_1, &made, nullptr)) {
    error_ = systemReason(GetLastError());
    return;
  }
  SecurityDescriptor owned(made);
  const PSECURITY_DESCRIPTOR descriptor = made;
  SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
  std::filesystem::path reached = folder.root_path();
  bool mine = false;
  Handle current;
  const std::filesystem::path parts = folder.relative_path();
  for (auto at = parts.begin(); at != parts.end(); ++at) {
    const std::filesystem::path here = reached / *at;
    const bool copies = std::next(at) == parts.end();
    Handle next = openFolder(here, copies);
    if (!next.valid() && GetLastError() == ERROR_FILE_NOT_FOUND) {
      if (!CreateDirectoryW(here.c_str(), &attributes) && GetLastError() != ERROR_ALREADY_EXISTS) {
        error_ = displayPath(here) + ": " + systemReason(GetLastError());
        break;
      }
      next = openFolder(here, copies);
    }
    if (!next.valid()) {
      error_ = displayPath(here) + ": " + systemReason(GetLastError());
      break;
    }
    const std::wstring owner = ownerOf(next.get());
    const bool ours = owner == who.user || owner == who.owner;
    if (mine && isReparsePoint(next.get())) {
      error_ = displayPath(here) + " is a link, and no link is followed there";
      break;
    }
    if (!ours && (mine || copies)) {
      error_ = displayPath(here) + " belongs to another user";
      break;
    }
    mine = mine || ours;
    current = std::move(next);
    reached = here;
  }
  if (!error_) {
    // The copies are the user's alone, also those kept before the folder was made so.
    PACL acl = nullptr;
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    if (GetSecurityDescriptorDacl(descriptor, &present, &acl, &defaulted)) {
      SetSecurityInfo(current.get(), SE_FILE_OBJECT,
                      DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr,
                      nullptr, acl, nullptr);
    }
    open_ = std::make_unique<Open>();
    open_->folder = folder;
    open_->handle = std::move(current);
    open_->privateDescriptor = std::move(owned);
    for (const std::filesystem::path& name : names()) {
      const std::wstring& text = name.native();
      if (text.starts_with(temporaryPrefix) && text.ends_with(temporarySuffix)) {
        DeleteFileW((folder / name).c_str());
      }
    }
  }
}

CopiesFolder::~CopiesFolder() = default;

CopiesFolder::Created CopiesFolder::create(const std::filesystem::path& name,
                                           std::span<const std::uint8_t> bytes, std::string& why) {
  // Written whole under a temporary name, then moved to its own without replacing anything that
  // has that name.
  std::filesystem::path temporary;
  Handle file;
  SECURITY_ATTRIBUTES attributes{sizeof attributes, open_->privateDescriptor.get(), FALSE};
  for (int tries = 0; tries < 100 && !file.valid(); ++tries) {
    temporary = open_->folder / temporaryName();
    file = Handle(CreateFileW(temporary.c_str(), GENERIC_WRITE | DELETE, 0, &attributes, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid() && GetLastError() != ERROR_FILE_EXISTS) {
      break;
    }
  }
  const auto fail = [&](DWORD error) {
    why = displayPath(name) + ": " + systemReason(error);
    file = Handle();
    DeleteFileW(temporary.c_str());
    return Created::failed;
  };
  if (!file.valid()) {
    why = displayPath(name) + ": " + systemReason(GetLastError());
    return Created::failed;
  }
  std::size_t written = 0;
  while (written < bytes.size()) {
    DWORD count = 0;
    if (!WriteFile(file.get(), bytes.data() + written, static_cast<DWORD>(bytes.size() - written),
                   &count, nullptr)) {
      return fail(GetLastError());
    }
    if (count == 0) {
      return fail(ERROR_WRITE_FAULT);
    }
    written += count;
  }
  if (!FlushFileBuffers(file.get())) {
    return fail(GetLastError());
  }
  const DWORD renamed = giveName(file.get(), open_->folder / name);
  if (renamed == ERROR_ALREADY_EXISTS || renamed == ERROR_FILE_EXISTS) {
    fail(renamed);
    return Created::nameTaken;
  }
  if (renamed != ERROR_SUCCESS) {
    return fail(renamed);
  }
  return Created::made;
}

std::vector<std::filesystem::path> CopiesFolder::names() const {
  std::vector<std::filesystem::path> names;
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW((open_->folder / L"*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    return names;
  }
  do {
    names.emplace_back(found.cFileName);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

void CopiesFolder::remove(const std::filesystem::path& name) {
  DeleteFileW((open_->folder / name).c_str());
}

}  // namespace kestro
