// windows.h first: the security headers build on it.
#include <windows.h>

#include <aclapi.h>
#include <gtest/gtest.h>
#include <sddl.h>

#include <chrono>
#include <string>

#include "files/replaced_copies.h"
#include "support/temp_folder.h"

namespace kestro {
namespace {

// What the user's own folders and copies look like on Windows: access control lists, and names
// taken by files rather than links.

using namespace std::chrono;

const system_clock::time_point moment = sys_days(year(2026) / 12 / 16) + hours(14);

// The access list of a file or folder in the system's own text form: "D:P(A;OICI;FA;;;S-1-…)".
std::wstring accessList(const std::filesystem::path& path) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                            nullptr, nullptr, nullptr, &descriptor) != ERROR_SUCCESS) {
    return {};
  }
  wchar_t* text = nullptr;
  std::wstring result;
  if (ConvertSecurityDescriptorToStringSecurityDescriptorW(
          descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &text, nullptr)) {
    result = text;
    LocalFree(text);
  }
  LocalFree(descriptor);
  return result;
}

// Whether the list lets in anyone but the system and the user: everyone, the machine's users,
// every signed-in user, or those signed in at its keyboard.
bool othersMayEnter(const std::wstring& list) {
  for (const wchar_t* others : {L";;;WD)", L";;;BU)", L";;;AU)", L";;;IU)"}) {
    if (list.find(others) != std::wstring::npos) {
      return true;
    }
  }
  return false;
}

std::string narrow(const std::wstring& text) {
  return std::string(text.begin(), text.end());
}

TEST(ReplacedCopiesWindows, CopiesAreTheUsersAloneAndNeverOverwriteAName) {
  test::TempFolder folder;
  const std::filesystem::path kept = folder / "state" / "replaced";
  const std::filesystem::path target = folder / "DIRUVAVER.bin";
  test::writeBytes(target, test::pattern(380));

  const KeptCopy first = keepReplacedCopy(target, kept, moment);
  ASSERT_TRUE(first.path) << first.error.value_or("");
  // The folder and the copy let the user in, and no other user.
  for (const std::filesystem::path& path : {kept, *first.path}) {
    const std::wstring list = accessList(path);
    EXPECT_NE(list.find(L";;;S-1-5-21-"), std::wstring::npos) << narrow(list);
    EXPECT_FALSE(othersMayEnter(list)) << narrow(list);
  }

  // A file that already has the next moment's name is left as it is; the copy takes the next.
  const std::filesystem::path taken = kept / keptCopyName(moment + seconds(1), "DIRUVAVER.bin");
  test::writeBytes(taken, {1, 2, 3});
  const KeptCopy besideIt = keepReplacedCopy(target, kept, moment + seconds(1));
  ASSERT_TRUE(besideIt.path) << besideIt.error.value_or("");
  EXPECT_EQ(besideIt.path->filename(),
            keptCopyName(moment + seconds(1) + milliseconds(1), "DIRUVAVER.bin"));
  EXPECT_EQ(test::readBytes(taken), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(test::readBytes(*besideIt.path), test::pattern(380));
}

// A save killed while it wrote its copy leaves the temporary file; the next copy clears it away
// and leaves everything else in the folder alone.
TEST(ReplacedCopiesWindows, AKilledCopysTemporaryFileIsClearedAway) {
  test::TempFolder folder;
  const std::filesystem::path kept = folder / "replaced";
  const std::filesystem::path target = folder / "DIRUVAVER.bin";
  test::writeBytes(target, test::pattern(380));
  ASSERT_TRUE(keepReplacedCopy(target, kept, moment).path);
  test::writeBytes(kept / ".kestro-config-copy-abcd1234.tmp", test::pattern(100));
  test::writeBytes(kept / "notes.txt", {1});

  ASSERT_TRUE(keepReplacedCopy(target, kept, moment + seconds(1)).path);
  EXPECT_FALSE(std::filesystem::exists(kept / ".kestro-config-copy-abcd1234.tmp"));
  EXPECT_TRUE(std::filesystem::exists(kept / "notes.txt"));
  // The two copies, their origin records and the notes.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(kept), {}), 5);
}

}  // namespace
}  // namespace kestro
