/*
 * Carries out the commands that read, change, compare and export settings files, apply profiles to
 * them and look for the camera. A file is opened into a SettingsImage, generateAsWindow makes the
 * image to be written from it and a list of changes, and replaceFile puts that in place of the
 * target. Reading commands use the same generated image to tell what a save would make of a stored
 * value. Results go to `out` and problems to `err`, except that applyCommand with JSON collects
 * each file's messages in its entry.
 */
#include "cli/settings_commands.h"

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "app/firmware_text.h"
#include "app/message_text.h"
#include "app/profile.h"
#include "app/save_file.h"
#include "app/setting_changes.h"
#include "app/setting_keys.h"
#include "app/setting_values.h"
#include "app/settings_edit.h"
#include "app/settings_file.h"
#include "camera/camera_state.h"
#include "cli/eject_commands.h"
#include "device/camera_detection.h"
#include "device/card_locator.h"
#include "device/device_enumeration.h"
#include "files/escaped_text.h"
#include "files/file_access.h"
#include "files/replaced_copies.h"
#include "interfaces/message_sink.h"

namespace kestro::cli {
namespace {

// Widths of the text columns in showCommand: the value starts after 36 characters and its code
// after 36 + 22 = 58. Both are minimum widths, so a longer key or label is not cut.
constexpr int keyColumn = 36;
constexpr std::size_t labelColumn = 22;

// A JSON document as text. The dump escapes every control character but DEL, which a terminal
// must not get raw either; it stands only inside strings, where \u007f means the same.
std::string jsonText(const nlohmann::ordered_json& document) {
  // UTF-8 text stays readable because the dump is not limited to ASCII, and invalid bytes are
  // replaced where the default handler would throw.
  const std::string dumped = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string text;
  for (const char c : dumped) {
    // Going byte by byte cannot split a character: every byte of a multi-byte UTF-8 character is
    // 0x80 or higher, so 0x7F is DEL itself.
    text += c == '\x7F' ? std::string("\\u007f") : std::string(1, c);
  }
  return text;
}

// An empty result means that the reason has already been written to `err`; callers only choose the
// exit status.
std::optional<SettingsImage> open(const std::filesystem::path& file, std::ostream& err) {
  OpenedSettings opened = openSettingsFile(file);
  if (!opened.image) {
    err << opened.error << "\n";
  }
  return opened.image;
}

// A clock is six numbers, from year down to second, where the other kinds have a single code.
nlohmann::ordered_json storedCodeJson(const SettingKey& key, const SettingsBody& body) {
  if (key.kind == KeyKind::clock) {
    const CameraClock c = storedClock(body);
    return nlohmann::ordered_json::array({c.year, c.month, c.day, c.hour, c.minute, c.second});
  }
  return storedCode(key, body);
}

// Empty for a clock, which has no single code to show beside its label.
std::string storedCodeText(const SettingKey& key, const SettingsBody& body) {
  return key.kind == KeyKind::clock ? std::string() : codeText(storedCode(key, body));
}

// Holds only a reference, so the stream must outlive the object.
class StderrMessages : public MessageSink {
 public:
  explicit StderrMessages(std::ostream& err) : err_(err) {}
  void showMessage(std::string_view text) override { err_ << text << "\n"; }

 private:
  std::ostream& err_;
};

// Writes `image` in place of `target` as Generate does, saying on `err` why not or what the user
// should know about a save that worked.
SaveOutcome replaceFile(const std::filesystem::path& target, const SettingsImage& image,
                        std::ostream& err) {
  // The refusal comes before saveFile is entered, so the target is untouched. The default
  // SaveOutcome stands for "not saved", which callers test through `saved`.
  if (const std::optional<std::string> refused = linkedSettingsFile(target)) {
    err << *refused << "\n";
    return {};
  }
  StderrMessages messages(err);
  // saveFile gets a function that makes the bytes, not the bytes themselves. It refers to `image`,
  // which stays alive for the whole call.
  return saveFile(target, messages, [&image] {
    const auto bytes = image.fileBytes();
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
  });
}

// The lines of `text`, each without its line end.
nlohmann::ordered_json lines(const std::string& text) {
  // "a\nb\n" gives two entries, with no empty one after the last line end; empty text gives an
  // empty array.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    list.push_back(line);
  }
  return list;
}

// One line per file written, with where the file it replaced was kept.
void writtenLine(std::ostream& out, const std::filesystem::path& file, const SaveOutcome& saved) {
  out << displayPath(file) << ": written";
  if (saved.keptCopy) {
    out << keptCopyNote(*saved.keptCopy);
  }
  out << "\n";
}

}  // namespace

int showCommand(const std::filesystem::path& file, bool json, std::ostream& out,
                std::ostream& err) {
  const std::optional<SettingsImage> image = open(file, err);
  if (!image) {
    return failure;
  }
  // What Load then Generate would write tells how the window shows a code it has no label for.
  const SettingsImage written = generateAsWindow(*image, {}, std::time(nullptr));
  const SettingsBody& body = image->body();

  if (json) {
    nlohmann::ordered_json settings = nlohmann::ordered_json::object();
    for (const SettingKey& key : settingKeys()) {
      const std::optional<std::string> label = storedLabel(key, body);
      nlohmann::ordered_json entry = {{"label", label ? nlohmann::ordered_json(*label) : nullptr},
                                      {"code", storedCodeJson(key, body)}};
      // The key is added only when a save would change the value, so its absence means that the
      // value is written back as it is.
      if (const std::optional<std::string> instead = writtenAs(key, body, written.body())) {
        entry["written_as"] = *instead;
      }
      settings[std::string(key.name)] = std::move(entry);
    }
    const nlohmann::ordered_json document = {{"file", displayPath(file)},
                                             {"firmware", firmwareVersionUtf8(*image)},
                                             {"settings", std::move(settings)}};
    out << jsonText(document) << "\n";
    return success;
  }

  // Control characters from a file must not drive the terminal.
  out << std::left << std::setw(keyColumn) << "firmware" << escapedText(firmwareVersionUtf8(*image))
      << "\n";
  // std::left, set above, stays in force on the stream, while setw holds for one output only and
  // is repeated for each key.
  for (const SettingKey& key : settingKeys()) {
    const std::optional<std::string> label = storedLabel(key, body);
    const std::string writtenText = valueText(key, written.body());
    std::string line;
    if (label) {
      line = *label;
      // Pads with spaces to 22 characters, so "OFF" gets 19 of them; the max keeps resize from
      // cutting a longer label.
      line.resize(std::max<std::size_t>(line.size(), labelColumn), ' ');
      line += storedCodeText(key, body);
      if (writtenAs(key, body, written.body())) {
        line += "  (written back as " + writtenText + ")";
      }
    } else {
      line = codeText(storedCode(key, body));
      // For a clock outside what the window offers, the date and time replace the code text.
      if (key.kind == KeyKind::clock) {
        line = clockText(storedClock(body));
      }
      line += "  (not a value the window offers; written back as " + writtenText + ")";
    }
    // Nothing pads the end of a line.
    while (!line.empty() && line.back() == ' ') {
      // A clock has no code text after its label, so the padding would be left at the end.
      line.pop_back();
    }
    out << std::setw(keyColumn) << key.name << line << "\n";
  }
  return success;
}

int setCommand(const std::filesystem::path& file, const std::vector<std::string>& assignments,
               const std::filesystem::path& output, std::ostream& out, std::ostream& err) {
  std::vector<Change> changes;
  bool refused = false;
  // All assignments are checked before the file is opened, so one run reports each bad one and a
  // single bad one prevents the write.
  for (const std::string& assignment : assignments) {
    // The first equals sign divides, so a value may hold more of them. In video1080.audio=OFF it
    // is at position 15: the key is the first 15 characters and the value starts at 16.
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos) {
      err << quotedForMessage(assignment) << " is not KEY=VALUE\n";
      refused = true;
      continue;
    }
    const ParsedChange parsed = parseChange(std::string_view(assignment).substr(0, equals),
                                            std::string_view(assignment).substr(equals + 1));
    if (!parsed.change) {
      err << parsed.error << "\n";
      refused = true;
      continue;
    }
    changes.push_back(*parsed.change);
  }
  if (refused) {
    return badInput;
  }
  const std::optional<SettingsImage> image = open(file, err);
  if (!image) {
    return failure;
  }
  // Without an output the file just read is replaced. Its contents are already in `image`, so
  // reading and writing do not overlap.
  const std::filesystem::path& target = output.empty() ? file : output;
  const SaveOutcome saved =
      replaceFile(target, generateAsWindow(*image, changes, std::time(nullptr)), err);
  if (!saved.saved) {
    return failure;
  }
  writtenLine(out, target, saved);
  return success;
}

int diffCommand(const std::filesystem::path& first, const std::filesystem::path& second,
                std::ostream& out, std::ostream& err) {
  // Both files are opened before the test, so two unreadable files give two messages. The status
  // is badInput because failure already means "the files differ".
  const std::optional<SettingsImage> a = open(first, err);
  const std::optional<SettingsImage> b = open(second, err);
  if (!a || !b) {
    return badInput;
  }
  bool differ = false;
  for (const SettingKey& key : settingKeys()) {
    // The comparison is of the values as text, key by key; bytes that belong to no key cause no
    // difference.
    const std::string before = valueText(key, a->body());
    const std::string after = valueText(key, b->body());
    if (before != after) {
      out << key.name << ": " << before << " -> " << after << "\n";
      differ = true;
    }
  }
  return differ ? failure : success;
}

int exportCommand(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
  const std::optional<SettingsImage> image = open(file, err);
  if (!image) {
    return failure;
  }
  // Exports the generated image, not the stored one, so a value that a save would change appears
  // in the profile as it would be written.
  out << profileText(generateAsWindow(*image, {}, std::time(nullptr)));
  return success;
}

int applyCommand(const std::filesystem::path& profile,
                 const std::vector<std::filesystem::path>& files, bool eject, bool json,
                 std::ostream& out, std::ostream& err) {
  // A profile that cannot be used ends the command before any of the files is opened.
  const ParsedProfile parsed = readProfile(profile);
  if (!parsed.changes) {
    err << parsed.error << "\n";
    return badInput;
  }
  bool failed = false;
  std::vector<std::filesystem::path> written;
  nlohmann::ordered_json fileList = nlohmann::ordered_json::array();
  for (const std::filesystem::path& file : files) {
    // As JSON, what the file's lines on stderr would say goes into its entry instead.
    std::ostringstream said;
    std::ostream& messages = json ? said : err;
    std::error_code error;
    // Compares the files themselves, so another spelling of the path or a link to the profile is
    // caught too. On an error, such as a missing file, the result is false and open reports the
    // problem.
    const bool isProfile = std::filesystem::equivalent(file, profile, error);
    if (isProfile) {
      messages << displayPath(file) << " is the profile being applied; it is not written.\n";
    }
    // The profile itself gets no image, so it takes the same path as a file that cannot be opened:
    // nothing is saved and the command fails, but the loop goes on.
    const std::optional<SettingsImage> image = isProfile ? std::nullopt : open(file, messages);
    // A clock of "now" is each file's own moment of writing.
    const SaveOutcome saved =
        image ? replaceFile(file, generateAsWindow(*image, *parsed.changes, std::time(nullptr)),
                            messages)
              : SaveOutcome{};
    if (json) {
      fileList.push_back(
          {{"file", displayPath(file)},
           {"written", saved.saved},
           {"kept_copy", saved.keptCopy ? nlohmann::ordered_json(displayPath(*saved.keptCopy))
                                        : nlohmann::ordered_json(nullptr)},
           {"messages", lines(said.str())}});
    } else if (saved.saved) {
      writtenLine(out, file, saved);
    }
    if (!saved.saved) {
      failed = true;
      continue;
    }
    // Only files that were saved get here, so a card on which every write failed is not ejected on
    // their account.
    written.push_back(file);
  }
  nlohmann::ordered_json document = {{"files", std::move(fileList)}};
  if (eject) {
    nlohmann::ordered_json ejectList = nlohmann::ordered_json::array();
    // Runs after the whole loop: ejecting a card earlier would take it away from files still to be
    // written. An eject that fails makes the command fail even if each file was written.
    for (const CardEject& card : ejectCardsHolding(written)) {
      failed = failed || card.outcome.status != EjectStatus::ejected;
      if (json) {
        nlohmann::ordered_json entry = {{"file", displayPath(card.file)}};
        // Adds the outcome's keys after "file", since ordered_json keeps the order of insertion.
        entry.update(ejectJson(card.outcome));
        ejectList.push_back(std::move(entry));
      } else {
        reportEject(card.outcome, out, err);
      }
    }
    // Present whenever ejecting was asked for, as an empty array if nothing was written, and
    // absent otherwise.
    document["ejects"] = std::move(ejectList);
  }
  if (json) {
    out << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  }
  return failed ? failure : success;
}

int cameraCommand(bool json, std::ostream& out, std::ostream& err) {
  StderrMessages messages(err);
  const std::unique_ptr<DeviceEnumeration> devices = systemDeviceEnumeration();
  const CameraSearch search = searchCamera(*devices, cameraPid, cameraVid);
  reportSearchFailure(search, messages);
  const bool present = search.outcome == CameraSearch::Outcome::found;
  if (!present) {
    // Goes to `err` in both forms; the JSON document repeats it as "explanation".
    err << whyNoCamera(search) << "\n";
  }
  std::vector<CameraCard> cards;
  if (present) {
    // Cards are looked up only for a camera that was found, as the lookup needs its cameraId.
    const std::unique_ptr<CardLocator> locator = systemCardLocator();
    cards = cameraCards(*locator, search.cameraId);
  }
  if (json) {
    nlohmann::ordered_json cardList = nlohmann::ordered_json::array();
    for (const CameraCard& card : cards) {
      cardList.push_back({{"mount", displayPath(card.folder)},
                          {"settings_file", card.settingsFile ? nlohmann::ordered_json(
                                                                    displayPath(*card.settingsFile))
                                                              : nlohmann::ordered_json(nullptr)}});
    }
    nlohmann::ordered_json document = {
        {"connected", present}, {"product", cameraPid}, {"vendor", cameraVid}};
    // The document holds either "cards" or "explanation", never both. A camera without a mounted
    // card gives an empty "cards" and still counts as success.
    if (present) {
      document["cards"] = std::move(cardList);
    } else {
      document["explanation"] = whyNoCamera(search);
    }
    out << jsonText(document) << "\n";
    return present ? success : failure;
  }
  if (!present) {
    out << "No KESTRO-HD camera is plugged in.\n";
    return failure;
  }
  out << "KESTRO-HD camera plugged in (PID: " << cameraPid << ", VID: " << cameraVid << ").\n";
  for (const CameraCard& card : cards) {
    out << "Card mounted at " << displayPath(card.folder) << "\n";
    if (card.settingsFile) {
      out << "Settings file: " << displayPath(*card.settingsFile) << "\n";
    }
  }
  return success;
}

}  // namespace kestro::cli
