/*
 * Turns a profile, a flat JSON object of setting names and labels, into a list of changes, and
 * writes an image's settings out in the same form. A file passes from readProfile to parseProfile,
 * where ProfileReader gathers the pairs and parseChange then judges each one. The first problem at
 * any stage refuses the whole profile with one message, so a caller never receives part of the
 * changes.
 */
#include "app/profile.h"

#include <nlohmann/json.hpp>
#include <set>

#include "app/message_text.h"
#include "files/file_access.h"

namespace kestro {
namespace {

using Json = nlohmann::json;

// Takes the profile's text apart as it is scanned, so that nothing it holds is built but the
// pairs of texts it may hold: a nested or oversized document stops at its first wrong token.
class ProfileReader : public nlohmann::json_sax<Json> {
 public:
  // Kept in the order of the text, which the resulting changes follow.
  std::vector<std::pair<std::string, std::string>> pairs;
  std::string error;

  bool null() override { return wrongType("null"); }
  bool boolean(bool) override { return wrongType("true or false"); }
  bool number_integer(number_integer_t) override { return wrongType("a number"); }
  bool number_unsigned(number_unsigned_t) override { return wrongType("a number"); }
  bool number_float(number_float_t, const string_t&) override { return wrongType("a number"); }
  bool binary(binary_t&) override { return wrongType("binary data"); }

  // Depth 1 means inside the one object, where a text is the value of the key just read. A
  // document that is only "abc" arrives at depth 0 and is refused.
  bool string(string_t& value) override {
    if (depth_ != 1) {
      return wrongType("a text");
    }
    pairs.emplace_back(std::move(key_), std::move(value));
    return true;
  }

  // Only the outermost object is accepted: {"a": {}} stops at the inner brace, so the depth never
  // passes 1.
  bool start_object(std::size_t) override {
    if (depth_ != 0) {
      return wrongType("an object");
    }
    depth_ = 1;
    return true;
  }

  bool key(string_t& name) override {
    // The parser would accept a repeated name, so it is caught here. insert() copies the name,
    // which leaves it intact for the message and for the move below.
    if (!seen_.insert(name).second) {
      error = quotedForMessage(name) + " is given twice";
      return false;
    }
    key_ = std::move(name);
    return true;
  }

  bool end_object() override {
    depth_ = 0;
    return true;
  }

  bool start_array(std::size_t) override { return wrongType("a list"); }
  // Never reached: no list gets this far.
  bool end_array() override { return false; }

  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception&) override {
    error = "not valid JSON (at byte " + std::to_string(position) + ")";
    return false;
  }

 private:
  // Returning false makes the parser stop. At depth 0 there is no key to name yet; at depth 1 key_
  // holds the offending one, so {"a": 5} gives: the value of "a" is a number; it must be a label
  // in quotes.
  bool wrongType(const std::string& what) {
    error = depth_ == 0 ? "a profile is a JSON object of setting names and labels, not " + what
                        : "the value of " + quotedForMessage(key_) + " is " + what +
                              "; it must be a label in quotes";
    return false;
  }

  int depth_ = 0;
  std::string key_;
  std::set<std::string> seen_;
};

ParsedProfile refused(const std::string& error) {
  return ParsedProfile{std::nullopt, error};
}

}  // namespace

ParsedProfile parseProfile(std::string_view text) {
  if (text.size() > largestProfile) {
    return refused("a profile has at most " + std::to_string(largestProfile / 1024) + " KiB");
  }
  // The JSON reader would take a NUL byte for the end of the text and ignore what follows.
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
    return refused(
        "a profile is text and holds no NUL byte, but this one has a NUL byte (at byte " +
        std::to_string(nul) + ")");
  }
  ProfileReader reader;
  if (!Json::sax_parse(text, &reader)) {
    return refused(reader.error.empty() ? std::string("not valid JSON") : reader.error);
  }
  std::vector<Change> changes;
  // The pairs are judged only after the whole text has parsed, so a syntax error near the end is
  // reported ahead of a bad setting near the start.
  for (const auto& [name, value] : reader.pairs) {
    ParsedChange parsed = parseChange(name, value);
    if (!parsed.change) {
      return refused(parsed.error);
    }
    changes.push_back(*parsed.change);
  }
  return ParsedProfile{std::move(changes), {}};
}

ParsedProfile readProfile(const std::filesystem::path& path) {
  const ReadResult file = readWholeFile(path, largestProfile);
  switch (file.status) {
    case ReadStatus::failed:
      return refused(file.error);
    case ReadStatus::sizeRefused:
      return refused(displayPath(path) + ": a profile has at most " +
                     std::to_string(largestProfile / 1024) + " KiB");
    case ReadStatus::read:
      break;
  }
  // This views the bytes without copying them; `file` must outlive the parse.
  const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
  ParsedProfile parsed = parseProfile(text);
  // parseProfile knows no file name, so the path is put in front of its error here.
  if (!parsed.changes) {
    parsed.error = displayPath(path) + ": " + parsed.error;
  }
  return parsed;
}

std::string profileText(const SettingsImage& generated) {
  // The ordered type keeps the settings in the order of settingKeys(); the plain json type would
  // sort them by name.
  nlohmann::ordered_json profile = nlohmann::ordered_json::object();
  for (const SettingKey& key : settingKeys()) {
    profile[std::string(key.name)] = valueText(key, generated.body());
  }
  return profile.dump(2) + "\n";
}

}  // namespace kestro
