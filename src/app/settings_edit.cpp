/*
 * Puts changes onto the pages' controls and, from there, into an image. A change is sent by its
 * key's kind to a radio group, a list, a slider or the two clock pickers. Reverting and page
 * defaults take the same path: a stored setting is first read back as a change, then applied. Page
 * defaults and generation also build pages in memory, which collectImage reads into a copy of the
 * loaded image.
 */
#include "app/settings_edit.h"

#include "app/memory_pages.h"
#include "app/transfer_image.h"

namespace kestro {
namespace {

// The Advanced page has no radio buttons and only three pages have a list; no key names
// another, so those cases never reach the end.
RadioButtons& radioButtonsOf(SettingsPages& pages, PageId page) {
  switch (page) {
    case PageId::general:
      return pages.general.radioButtons();
    case PageId::video1080:
      return pages.video1080.radioButtons();
    case PageId::video720:
      return pages.video720.radioButtons();
    case PageId::photo:
    case PageId::advanced:
      break;
  }
  return pages.photo.radioButtons();
}

ListControl& listOf(SettingsPages& pages, PageId page) {
  switch (page) {
    case PageId::video1080:
      return pages.video1080.timeLapseBox;
    case PageId::video720:
      return pages.video720.timeLapseBox;
    case PageId::general:
    case PageId::photo:
    case PageId::advanced:
      break;
  }
  return pages.general.languageBox;
}

}  // namespace

// The change must have its key set, since the key is dereferenced at once.
void applyChange(SettingsPages& pages, const Change& change, std::time_t now) {
  const SettingKey& key = *change.key;
  switch (key.kind) {
    case KeyKind::optionGroup: {
      // A click checks its button and clears the rest of the group.
      RadioButtons& buttons = radioButtonsOf(pages, key.page);
      // With codes 0, 1 and 2 in the group and a change to 1, the buttons get false, true, false;
      // a code that no button has clears them all.
      for (const CodeButton& button : key.group->buttons) {
        buttons.setCheck(button.controlId, button.code == change.code);
      }
      return;
    }
    case KeyKind::list:
      listOf(pages, key.page).select(change.code);
      return;
    case KeyKind::slider:
      pages.advanced.slider(key.slider).setPos(change.code);
      return;
    case KeyKind::clock: {
      setClockNow(pages, change.instant.value_or(now));
      return;
    }
  }
}

void setClockNow(SettingsPages& pages, std::time_t now) {
  pages.general.datePicker.setTime(now);
  pages.general.timePicker.setTime(now);
}

void revertSetting(SettingsPages& pages, const SettingKey& key, const SettingsImage& shown) {
  const Change change = changeTo(key, shown.body());
  // Without this test a clock that names no instant would reach applyChange empty, and its
  // value_or would put the current time into the pickers.
  if (key.kind != KeyKind::clock || change.instant) {
    applyChange(pages, change, std::time(nullptr));
  }
}

void revertAll(SettingsPages& pages, const SettingsImage& shown) {
  for (const SettingKey& key : settingKeys()) {
    revertSetting(pages, key, shown);
  }
}

void setPageDefaults(SettingsPages& pages, PageId page, const SettingsImage& loaded) {
  MemoryPages fresh;
  SettingsImage defaults = loaded;
  // Collecting untouched pages turns the defaults into stored values, so changeTo can read them
  // like those of a file.
  collectImage(defaults, fresh.pages);
  for (const SettingKey& key : settingKeys()) {
    if (key.page == page && key.kind != KeyKind::clock) {
      applyChange(pages, changeTo(key, defaults.body()), std::time(nullptr));
    }
  }
}

SettingsImage generateAsWindow(const SettingsImage& loaded, std::span<const Change> changes,
                               std::time_t now) {
  SettingsImage image = loaded;
  MemoryPages window;
  // The image has to be shown before the changes are made; otherwise the collect below would write
  // the fresh pages' own values over the loaded ones.
  showImage(image, window.pages, window.statusLine);
  // Changes are applied in the order given, so a later one for the same setting replaces an
  // earlier one.
  for (const Change& change : changes) {
    applyChange(window.pages, change, now);
  }
  collectImage(image, window.pages);
  return image;
}

}  // namespace kestro
