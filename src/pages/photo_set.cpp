/*
 * Links five photo options to their radio buttons, with the rules taken from photoSetGroups. Each
 * show method stores the code and then sets the buttons, and collect later rebuilds all five
 * members from the checked buttons.
 */
#include "pages/photo_set.h"

#include "pages/photo_set_groups.h"

namespace kestro {

namespace {

// The enumerator's value is the row index, so the table must list its rows in enumerator order.
const OptionGroup& row(PhotoSetGroup group) {
  return groupRow(photoSetGroups, group);
}

}  // namespace

CPhotoSet::CPhotoSet(RadioButtons& buttons) : buttons_(buttons) {}

void CPhotoSet::showPhotoSize(std::int32_t code) {
  photoSize = code;
  showCode(row(PhotoSetGroup::photoSize), buttons_, code);
}

void CPhotoSet::showPhotoQuality(std::int32_t code) {
  photoQuality = code;
  showCode(row(PhotoSetGroup::photoQuality), buttons_, code);
}

void CPhotoSet::showPhotoStamp(std::int32_t code) {
  photoStamp = code;
  showCode(row(PhotoSetGroup::photoStamp), buttons_, code);
}

void CPhotoSet::showSelfTimer(std::int32_t code) {
  selfTimer = code;
  showCode(row(PhotoSetGroup::selfTimer), buttons_, code);
}

void CPhotoSet::showContinuousShot(std::int32_t code) {
  continuousShot = code;
  showCode(row(PhotoSetGroup::continuousShot), buttons_, code);
}

// A stored code that no button stands for does not survive this: the result is an asked code or
// the row's fallback.
void CPhotoSet::collect() {
  photoStamp = collectCode(row(PhotoSetGroup::photoStamp), buttons_);
  photoQuality = collectCode(row(PhotoSetGroup::photoQuality), buttons_);
  photoSize = collectCode(row(PhotoSetGroup::photoSize), buttons_);
  selfTimer = collectCode(row(PhotoSetGroup::selfTimer), buttons_);
  continuousShot = collectCode(row(PhotoSetGroup::continuousShot), buttons_);
}

}  // namespace kestro
