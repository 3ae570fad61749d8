/*
 * Moves settings between an image and the pages, in both directions. Showing reads each stored
 * code from the body and hands it to a radio group, list, slider or clock picker. Collecting first
 * has the pages with radio groups bring their members up to date, then writes those members and
 * the positions of the other controls into the body. Both directions use the same field tables for
 * the two video pages, so a setting returns to the place it was read from. The firmware line is
 * only shown, never collected.
 */
#include "app/transfer_image.h"

#include <cstddef>
#include <string>

#include "app/firmware_text.h"
#include "app/setting_keys.h"
#include "app/video_fields.h"
#include "settings/camera_clock.h"
#include "settings/list_tables.h"

namespace kestro {

namespace {

std::string firmwareLine(const SettingsImage& image) {
  return "KESTRO Configuration! FW ver:" + firmwareVersionUtf8(image);
}

// Selects the list item of a stored index by its text; an index outside the table leaves the
// selection as it was.
template <std::size_t size>
void selectEntry(ListControl& list, const std::array<std::string_view, size>& names,
                 std::int32_t index) {
  // With a table of three texts, 0 to 2 select an item, while 3 or -1 changes nothing. The next
  // collect then stores the index of the item that was already selected, not the one the image
  // held.
  if (index >= 0 && static_cast<std::size_t>(index) < size) {
    selectString(list, -1, names[static_cast<std::size_t>(index)]);
  }
}

void showClock(const SettingsBody& body, GeneralSettings& general) {
  // When the stored fields name no instant, both pickers keep what they had, and the next collect
  // writes that into the clock fields. Otherwise both get the same instant, though collecting
  // takes only the date from one and only the time of day from the other.
  if (const auto instant = shownInstant(storedClock(body))) {
    general.datePicker.setTime(*instant);
    general.timePicker.setTime(*instant);
  }
}

// The option groups both video pages have, in the order the transfer shows them.
void showVideoGroups(const SettingsBody& body, const VideoFields& fields, VideoSettings& page) {
  // `fields` decides whose settings are read, so it must belong to the same page as `page`; a
  // mismatch would show one page's settings on the other.
  page.show(VideoGroup::movieCycle, body.get(fields.movieCycle));
  page.show(VideoGroup::loopRecording, body.get(fields.loopRecording));
  page.show(VideoGroup::movieQuality, body.get(fields.movieQuality));
  page.show(VideoGroup::audio, body.get(fields.audio));
  page.show(VideoGroup::dateStamp, body.get(fields.dateStamp));
  page.show(VideoGroup::movieWdr, body.get(fields.movieWdr));
}

// The option groups both video pages have, in the order the transfer collects them; each page's
// quality comes after its own groups and list.
void collectVideoGroups(const VideoSettings& page, const VideoFields& fields, SettingsBody& body) {
  // These are the page's members, not its controls, so page.collect() must have run first;
  // otherwise the values from before the user's last clicks would be stored.
  body.set(fields.movieCycle, page.movieCycle);
  body.set(fields.loopRecording, page.loopRecording);
  body.set(fields.audio, page.audio);
  body.set(fields.dateStamp, page.dateStamp);
  body.set(fields.movieWdr, page.movieWdr);
}

}  // namespace

void showImage(const SettingsImage& image, SettingsPages& pages, StatusLine& statusLine) {
  const SettingsBody& body = image.body();
  // The version text comes from the image itself, so it changes with each image shown.
  statusLine.setText(firmwareLine(image));

  GeneralSettings& general = pages.general;
  general.show(GeneralGroup::dateFormat, body.get(Field::dateFormat));
  general.show(GeneralGroup::lightFrequency, body.get(Field::lightFrequency));
  general.show(GeneralGroup::tvMode, body.get(Field::tvMode));
  general.show(GeneralGroup::imageFlip, body.get(Field::imageFlip));
  general.show(GeneralGroup::autoPowerOff, body.get(Field::autoPowerOff));
  general.show(GeneralGroup::powerOnRecording, body.get(Field::powerOnRecording));
  general.show(GeneralGroup::videoType, body.get(Field::videoType));
  selectEntry(general.languageBox, languageNames, body.get(Field::language));
  showClock(body, general);

  Video720Settings& video720 = pages.video720;
  showVideoGroups(body, video720Fields, video720);
  // The frame rate is handled apart from the shared groups because VideoFields has no entry for
  // it.
  video720.show(VideoGroup::frameRate, body.get(Field::video720FrameRate));
  selectEntry(video720.timeLapseBox, timeLapseNames, body.get(video720Fields.timeLapse));

  Video1080Settings& video1080 = pages.video1080;
  showVideoGroups(body, video1080Fields, video1080);
  selectEntry(video1080.timeLapseBox, timeLapseNames, body.get(video1080Fields.timeLapse));

  AdvancedSettings& advanced = pages.advanced;
  // Slider positions and stored values are the same numbers, passed on without an offset here and
  // when collecting.
  advanced.colorOptionSlider.setPos(body.get(Field::colorOption));
  advanced.contrastSlider.setPos(body.get(Field::contrast));
  advanced.exposureSlider.setPos(body.get(Field::exposure));
  advanced.saturationSlider.setPos(body.get(Field::saturation));
  advanced.sharpnessSlider.setPos(body.get(Field::sharpness));
  advanced.whiteBalanceSlider.setPos(body.get(Field::whiteBalance));

  PhotoSettings& photo = pages.photo;
  photo.show(PhotoGroup::photoSize, body.get(Field::photoSize));
  photo.show(PhotoGroup::photoQuality, body.get(Field::photoQuality));
  photo.show(PhotoGroup::photoStamp, body.get(Field::photoStamp));
  photo.show(PhotoGroup::selfTimer, body.get(Field::selfTimer));
  photo.show(PhotoGroup::continuousShot, body.get(Field::continuousShot));
}

void collectImage(SettingsImage& image, SettingsPages& pages) {
  GeneralSettings& general = pages.general;
  PhotoSettings& photo = pages.photo;
  Video720Settings& video720 = pages.video720;
  Video1080Settings& video1080 = pages.video1080;
  AdvancedSettings& advanced = pages.advanced;
  // These calls must come before any member is read below. The Advanced page needs none, as its
  // sliders are read directly, and so are the lists and the clock pickers.
  general.collect();
  photo.collect();
  video720.collect();
  video1080.collect();

  // This refers to the caller's image, so each set below changes that image in place, and a field
  // that is not set keeps its loaded value.
  SettingsBody& body = image.body();
  body.set(Field::dateFormat, general.dateFormat);
  body.set(Field::lightFrequency, general.lightFrequency);
  body.set(Field::tvMode, general.tvMode);
  body.set(Field::imageFlip, general.imageFlip);
  body.set(Field::autoPowerOff, general.autoPowerOff);
  body.set(Field::powerOnRecording, general.powerOnRecording);
  // The item's index is stored, not its text, so the list must hold its items in the order of
  // languageNames for selectEntry to find the same language again.
  body.set(Field::language, general.languageBox.selectedIndex());

  // The two pickers may hold different instants. With 2021-07-14 08:00:00 in the date picker and
  // 2020-01-01 09:41:05 in the time picker, the stored clock is 2021-07-14 09:41:05.
  const ClockDate date = localDate(general.datePicker.getTime());
  body.set(Field::clockDay, date.day);
  body.set(Field::clockYear, date.year);
  body.set(Field::clockMonth, date.month);
  const ClockTimeOfDay time = localTimeOfDay(general.timePicker.getTime());
  body.set(Field::clockHour, time.hour);
  body.set(Field::clockMinute, time.minute);
  body.set(Field::clockSecond, time.second);

  body.set(Field::videoType, general.videoType);
  // The video type is stored in two fields, but showImage reads only the first. If a loaded file
  // has different values there, collecting makes them equal, both taking the value from the
  // General page.
  body.set(Field::videoTypeCopy, general.videoType);

  collectVideoGroups(video720, video720Fields, body);
  // Set here because collectVideoGroups covers only what both video pages have.
  body.set(Field::video720FrameRate, video720.frameRate);
  body.set(video720Fields.timeLapse, video720.timeLapseBox.selectedIndex());
  body.set(video720Fields.movieQuality, video720.movieQuality);

  collectVideoGroups(video1080, video1080Fields, body);
  body.set(video1080Fields.timeLapse, video1080.timeLapseBox.selectedIndex());
  body.set(video1080Fields.movieQuality, video1080.movieQuality);

  body.set(Field::colorOption, advanced.colorOptionSlider.getPos());
  body.set(Field::contrast, advanced.contrastSlider.getPos());
  body.set(Field::exposure, advanced.exposureSlider.getPos());
  body.set(Field::saturation, advanced.saturationSlider.getPos());
  body.set(Field::sharpness, advanced.sharpnessSlider.getPos());
  body.set(Field::whiteBalance, advanced.whiteBalanceSlider.getPos());

  // These members were filled by photo.collect() above.
  body.set(Field::photoSize, photo.photoSize);
  body.set(Field::photoQuality, photo.photoQuality);
  body.set(Field::photoStamp, photo.photoStamp);
  body.set(Field::selfTimer, photo.selfTimer);
  body.set(Field::continuousShot, photo.continuousShot);
}

}  // namespace kestro
