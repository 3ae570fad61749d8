#include "device/card_locator.h"

#include <memory>
#include <vector>

#include "device/setupapi_storage.h"
#include "device/windows_volumes.h"

// The system's side of the card look-up: setupapi_storage gathers the numbers that Windows gives,
// and cardVolumePaths decides from them.

namespace kestro {
namespace {

class StorageCardLocator : public CardLocator {
 public:
  std::vector<std::filesystem::path> cardFolders(std::string_view instanceId) override {
    const std::vector<DiskFacts> disks = presentDisks();
    if (disks.empty()) {
      return {};
    }
    return cardVolumePaths(instanceId, disks, presentVolumes());
  }
};

}  // namespace

std::unique_ptr<CardLocator> systemCardLocator() {
  return std::make_unique<StorageCardLocator>();
}

}  // namespace kestro
