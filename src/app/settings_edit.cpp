#include "app/settings_edit.h"

#include "app/memory_pages.h"
#include "app/transfer_image.h"

namespace kestro {

CSettingsImage generateAsWindow(const CSettingsImage& loaded, std::span<const Change> changes,
                                std::time_t now) {
  CSettingsImage image = loaded;
  MemoryPages window;
  TransferImage(image, window.pages, window.statusLine, true);
  for (const Change& change : changes) {
    applyChange(window.pages, change, now);
  }
  TransferImage(image, window.pages, window.statusLine, false);
  return image;
}

}  // namespace kestro
