#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/profile_commands.h"
#include "device/card_locator.h"
#include "device/device_enumeration.h"
#include "interfaces/file_dialogs.h"
#include "interfaces/message_sink.h"

namespace kestro::test {

class MessageSinkModel : public MessageSink {
 public:
  void showMessage(std::string_view text) override { shown.emplace_back(text); }

  std::vector<std::string> shown;
};

// Answers each dialog with the next scripted answer (nullopt: the user cancelled). A dialog
// opened with no answer left fails the test.
class FileDialogsModel : public FileDialogs {
 public:
  std::optional<std::filesystem::path> askOpenPath(
      const std::filesystem::path& startFolder, const std::filesystem::path& selectedName) override;
  std::optional<std::filesystem::path> askSavePath(const std::filesystem::path& startFolder,
                                                   std::string_view defaultName) override;

  std::deque<std::optional<std::filesystem::path>> openAnswers;
  std::deque<std::optional<std::filesystem::path>> saveAnswers;
  int openShown = 0;
  std::vector<std::string> saveDefaultNames;  // one per save dialog shown
  // Where each dialog started: its folder and, for an open dialog, the file selected.
  std::vector<std::filesystem::path> openStarts;
  std::vector<std::filesystem::path> saveStarts;
};

// The same for the profile dialogs.
class ProfileDialogsModel : public ProfileDialogs {
 public:
  std::optional<std::filesystem::path> askProfileToApply() override;
  std::optional<std::filesystem::path> askProfileToSave() override;

  std::deque<std::optional<std::filesystem::path>> applyAnswers;
  std::deque<std::optional<std::filesystem::path>> saveAnswers;
};

// The present devices, by instance ID; `listable == false` is a system that will not list them,
// saying `failure` for why.
class DeviceEnumerationModel : public DeviceEnumeration {
 public:
  std::unique_ptr<DeviceList> presentDevices() override;
  std::string listFailure() const override { return listable ? "" : failure; }

  std::vector<std::string> instanceIds;
  bool listable = true;
  std::string failure;
};

// The card folders of each device, by instance ID.
class CardLocatorModel : public CardLocator {
 public:
  std::vector<std::filesystem::path> cardFolders(std::string_view instanceId) override;

  std::map<std::string, std::vector<std::filesystem::path>, std::less<>> folders;
};

}  // namespace kestro::test
