/*
 * Gives tests scripted versions of the dialogs, the device list and the card lookup. A test fills
 * answer queues and device data beforehand; a dialog call takes the next answer, and the file
 * dialogs also record where they were started.
 */
#include "support/command_models.h"

#include <gtest/gtest.h>

namespace kestro::test {
namespace {

// An empty queue fails the test but still returns nullopt, so the caller goes on as after a
// cancelled dialog.
std::optional<std::filesystem::path> nextAnswer(
    std::deque<std::optional<std::filesystem::path>>& answers, std::string_view dialog) {
  if (answers.empty()) {
    ADD_FAILURE() << "the " << dialog << " dialog was shown with no answer scripted";
    return std::nullopt;
  }
  std::optional<std::filesystem::path> answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}

class DeviceListModel : public DeviceList {
 public:
  explicit DeviceListModel(std::vector<std::string> ids) : ids_(std::move(ids)) {}

  // Has to be called before instanceId: the first call wraps current_ from the largest size_t to
  // 0. With no IDs, 0 < 0 ends the list at once.
  bool next() override { return ++current_ < ids_.size(); }
  std::optional<std::string> instanceId() override { return ids_.at(current_); }

 private:
  std::vector<std::string> ids_;
  std::size_t current_ = static_cast<std::size_t>(-1);
};

}  // namespace

std::optional<std::filesystem::path> FileDialogsModel::askOpenPath(
    const std::filesystem::path& startFolder, const std::filesystem::path& selectedName) {
  // Counted before the answer is taken, so an unscripted dialog counts too.
  ++openShown;
  openStarts.push_back(selectedName.empty() ? startFolder : startFolder / selectedName);
  return nextAnswer(openAnswers, "open");
}

std::optional<std::filesystem::path> FileDialogsModel::askSavePath(
    const std::filesystem::path& startFolder, std::string_view defaultName) {
  saveDefaultNames.emplace_back(defaultName);
  saveStarts.push_back(startFolder);
  return nextAnswer(saveAnswers, "save");
}

std::optional<std::filesystem::path> ProfileDialogsModel::askProfileToApply() {
  return nextAnswer(applyAnswers, "apply profile");
}

std::optional<std::filesystem::path> ProfileDialogsModel::askProfileToSave() {
  return nextAnswer(saveAnswers, "save profile");
}

std::unique_ptr<DeviceList> DeviceEnumerationModel::presentDevices() {
  // Null means that listing failed; a system without devices gives a list whose first next() is
  // false.
  if (!listable) {
    return nullptr;
  }
  return std::make_unique<DeviceListModel>(instanceIds);
}

}  // namespace kestro::test

namespace kestro::test {

std::vector<std::filesystem::path> CardLocatorModel::cardFolders(std::string_view instanceId) {
  const auto found = folders.find(instanceId);
  return found == folders.end() ? std::vector<std::filesystem::path>{} : found->second;
}

}  // namespace kestro::test
