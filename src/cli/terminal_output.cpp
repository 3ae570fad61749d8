/*
 * Turns results into terminal text: JSON with the DEL character escaped as well, and the line that
 * confirms a written file.
 */
#include "cli/terminal_output.h"

#include "files/file_access.h"
#include "files/replaced_copies.h"

namespace kestro::cli {

std::string jsonText(const nlohmann::ordered_json& document) {
  const std::string dumped = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string text;
  for (const char c : dumped) {
    // Testing single bytes is enough, as no multi-byte UTF-8 character contains 0x7F.
    text += c == '\x7F' ? std::string("\\u007f") : std::string(1, c);
  }
  return text;
}

void writtenLine(std::ostream& out, const std::filesystem::path& file, const SaveOutcome& saved) {
  out << displayPath(file) << ": written and verified";
  if (saved.keptCopy) {
    out << keptCopyNote(*saved.keptCopy);
  }
  out << "\n";
}

}  // namespace kestro::cli
