#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kestro {

// The folder of kept copies, open for work in it, one implementation per system. Opening makes
// what is missing of it, for the user alone, and refuses a folder that others could tamper with:
// a link on the way below the user's own folders, a folder there of another user, one that
// other users may write. A user never gets a folder made in someone else's.
class CopiesFolder {
 public:
  explicit CopiesFolder(const std::filesystem::path& folder);
  ~CopiesFolder();
  CopiesFolder(const CopiesFolder&) = delete;
  CopiesFolder& operator=(const CopiesFolder&) = delete;

  // Why the folder cannot be used; nothing when it is open.
  const std::optional<std::string>& error() const { return error_; }

  enum class Created { made, nameTaken, failed };
  // Puts a new file named `name` in the folder, holding `bytes` whole, readable by the user
  // alone; nothing that has that name already (a file, a link) is touched: nameTaken. On failure
  // `why` says why.
  Created create(const std::filesystem::path& name, std::span<const std::uint8_t> bytes,
                 std::string& why);

  // The names in the folder.
  std::vector<std::filesystem::path> names() const;

  // Removes the file `name`, quietly.
  void remove(const std::filesystem::path& name);

 private:
  struct Open;
  std::unique_ptr<Open> open_;
  std::optional<std::string> error_;
};

}  // namespace kestro
