#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>

#include "app/save_file.h"
#include "interfaces/message_sink.h"

namespace kestro::cli {

// A JSON document as text. The dump escapes every control character but DEL, which a terminal
// must not get raw either; it stands only inside strings, where \u007f means the same.
std::string jsonText(const nlohmann::ordered_json& document);

// The messages of the core, one line each on the error stream.
class StderrMessages : public MessageSink {
 public:
  explicit StderrMessages(std::ostream& err) : err_(err) {}
  void showMessage(std::string_view text) override { err_ << text << "\n"; }

 private:
  std::ostream& err_;
};

// One line per file written and read back as meant, with where the file it replaced was kept.
void writtenLine(std::ostream& out, const std::filesystem::path& file, const SaveOutcome& saved);

}  // namespace kestro::cli
