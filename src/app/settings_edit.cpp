#include "app/settings_edit.h"

#include "app/memory_pages.h"
#include "app/transfer_image.h"

namespace kestro {

SettingsImage generateAsWindow(const SettingsImage& loaded, std::span<const Change> changes,
                               std::time_t now) {
  SettingsImage image = loaded;
  MemoryPages window;
  TransferImage(image, window.pages, window.statusLine, true);
  for (const Change& change : changes) {
    applyChange(window.pages, change, now);
  }
  TransferImage(image, window.pages, window.statusLine, false);
  return image;
}

}  // namespace kestro
