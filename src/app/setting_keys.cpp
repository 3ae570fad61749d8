/*
 * Ties each setting's stable name to the field that stores it, the page that shows it and the
 * table that gives its labels. Four small builders each fill a SettingKey for one kind of control,
 * and the constant table made with them is what settingKeys() and findKey() hand out. Callers take
 * a key from there and pass it with a body to storedCode(), or to storedClock() for the clock. The
 * order of the rows is the order in which a walk over the table meets the settings.
 */
#include "app/setting_keys.h"

#include <algorithm>
#include <array>

#include "app/video_fields.h"
#include "pages/general_settings_groups.h"
#include "pages/photo_settings_groups.h"
#include "pages/video_settings_groups.h"
#include "settings/list_tables.h"

namespace kestro {
namespace {

// The key keeps the address of `group`, not a copy, so the row must outlive the table. The empty
// names and the sharpness slider only fill members that say nothing about an option group; `kind`
// tells which members count.
constexpr SettingKey groupKey(std::string_view name, Field field, PageId page,
                              const OptionGroup& group) {
  return {name, KeyKind::optionGroup, page, field, &group, {}, AdvancedSlider::sharpness};
}

// An entry's position in `names` is its code, counted from 0: the third name stands for a stored
// 2. Reordering the names would therefore change what existing files mean.
constexpr SettingKey listKey(std::string_view name, Field field, PageId page,
                             std::span<const std::string_view> names) {
  return {name, KeyKind::list, page, field, nullptr, names, AdvancedSlider::sharpness};
}

// The labels come from the slider's own row, so `field` and `slider` must name the same setting;
// nothing here checks that they do. As with lists, the position counted from 0 is the code.
constexpr SettingKey sliderKey(std::string_view name, Field field, AdvancedSlider slider) {
  return {name,  KeyKind::slider, PageId::advanced,
          field, nullptr,         sliderRow(slider).positionLabels,
          slider};
}

// Only the first of the clock's six fields fits in a key, so code that handles keys in general has
// to test for KeyKind::clock and read the rest through storedClock.
constexpr SettingKey clockKey(std::string_view name) {
  return {name, KeyKind::clock,           PageId::general, Field::clockYear, nullptr,
          {},   AdvancedSlider::sharpness};
}

// clang-format off
constexpr std::array keys{
    // name                              field                          page / list / slider, group
    listKey("general.language",          Field::language,               PageId::general,   languageNames),
    clockKey("general.clock"),
    groupKey("general.video_type",       Field::videoType,              PageId::general,   groupRow(generalGroups, GeneralGroup::videoType)),
    groupKey("general.image_flip",       Field::imageFlip,              PageId::general,   groupRow(generalGroups, GeneralGroup::imageFlip)),
    groupKey("general.light_frequency",  Field::lightFrequency,         PageId::general,   groupRow(generalGroups, GeneralGroup::lightFrequency)),
    groupKey("general.tv_mode",          Field::tvMode,                 PageId::general,   groupRow(generalGroups, GeneralGroup::tvMode)),
    groupKey("general.power_on_auto_recording", Field::powerOnRecording, PageId::general,  groupRow(generalGroups, GeneralGroup::powerOnRecording)),
    groupKey("general.auto_power_off",   Field::autoPowerOff,           PageId::general,   groupRow(generalGroups, GeneralGroup::autoPowerOff)),
    groupKey("general.date_format",      Field::dateFormat,             PageId::general,   groupRow(generalGroups, GeneralGroup::dateFormat)),

    groupKey("video1080.movie_quality",  video1080Fields.movieQuality,  PageId::video1080, groupRow(video1080Groups, VideoGroup::movieQuality)),
    groupKey("video1080.loop_recording", video1080Fields.loopRecording, PageId::video1080, groupRow(video1080Groups, VideoGroup::loopRecording)),
    groupKey("video1080.movie_cycle",    video1080Fields.movieCycle,    PageId::video1080, groupRow(video1080Groups, VideoGroup::movieCycle)),
    groupKey("video1080.movie_wdr",      video1080Fields.movieWdr,      PageId::video1080, groupRow(video1080Groups, VideoGroup::movieWdr)),
    groupKey("video1080.audio",          video1080Fields.audio,         PageId::video1080, groupRow(video1080Groups, VideoGroup::audio)),
    groupKey("video1080.date_stamp",     video1080Fields.dateStamp,     PageId::video1080, groupRow(video1080Groups, VideoGroup::dateStamp)),
    listKey("video1080.time_lapse",      video1080Fields.timeLapse,     PageId::video1080, timeLapseNames),

    groupKey("video720.frame_rate",      Field::video720FrameRate,      PageId::video720,  groupRow(video720Groups, VideoGroup::frameRate)),
    groupKey("video720.movie_quality",   video720Fields.movieQuality,   PageId::video720,  groupRow(video720Groups, VideoGroup::movieQuality)),
    groupKey("video720.loop_recording",  video720Fields.loopRecording,  PageId::video720,  groupRow(video720Groups, VideoGroup::loopRecording)),
    groupKey("video720.movie_cycle",     video720Fields.movieCycle,     PageId::video720,  groupRow(video720Groups, VideoGroup::movieCycle)),
    groupKey("video720.movie_wdr",       video720Fields.movieWdr,       PageId::video720,  groupRow(video720Groups, VideoGroup::movieWdr)),
    groupKey("video720.audio",           video720Fields.audio,          PageId::video720,  groupRow(video720Groups, VideoGroup::audio)),
    groupKey("video720.date_stamp",      video720Fields.dateStamp,      PageId::video720,  groupRow(video720Groups, VideoGroup::dateStamp)),
    listKey("video720.time_lapse",       video720Fields.timeLapse,      PageId::video720,  timeLapseNames),

    groupKey("photo.photo_size",         Field::photoSize,              PageId::photo,     groupRow(photoGroups, PhotoGroup::photoSize)),
    groupKey("photo.photo_quality",      Field::photoQuality,           PageId::photo,     groupRow(photoGroups, PhotoGroup::photoQuality)),
    groupKey("photo.photo_stamp",        Field::photoStamp,             PageId::photo,     groupRow(photoGroups, PhotoGroup::photoStamp)),
    groupKey("photo.self_timer",         Field::selfTimer,              PageId::photo,     groupRow(photoGroups, PhotoGroup::selfTimer)),
    groupKey("photo.continue_shot",      Field::continuousShot,         PageId::photo,     groupRow(photoGroups, PhotoGroup::continuousShot)),

    sliderKey("advanced.sharpness",      Field::sharpness,              AdvancedSlider::sharpness),
    sliderKey("advanced.exposure",       Field::exposure,               AdvancedSlider::exposure),
    sliderKey("advanced.contrast",       Field::contrast,               AdvancedSlider::contrast),
    sliderKey("advanced.saturation",     Field::saturation,             AdvancedSlider::saturation),
    sliderKey("advanced.color_option",   Field::colorOption,            AdvancedSlider::colorOption),
    sliderKey("advanced.white_balance",  Field::whiteBalance,           AdvancedSlider::whiteBalance),
};
// clang-format on

}  // namespace

// The table is a constant that lives as long as the program, so pointers to its keys, as
// UnshownValue and SettingDifference hold, stay valid.
std::span<const SettingKey> settingKeys() {
  return keys;
}

// Names must match exactly, case included, unlike the labels of values. An unknown name gives a
// null pointer, which the caller has to test for.
const SettingKey* findKey(std::string_view name) {
  const auto found = std::find_if(keys.begin(), keys.end(),
                                  [name](const SettingKey& key) { return key.name == name; });
  return found == keys.end() ? nullptr : &*found;
}

// For the clock this is the year alone.
std::int32_t storedCode(const SettingKey& key, const SettingsBody& body) {
  return body.get(key.field);
}

// The values are given by position, in the order year, month, day, hour, minute, second. They are
// passed on unchecked, so a month of 13 in a file comes out as 13; storedLabel asks isValidClock
// before it shows them.
CameraClock storedClock(const SettingsBody& body) {
  return {body.get(Field::clockYear), body.get(Field::clockMonth),  body.get(Field::clockDay),
          body.get(Field::clockHour), body.get(Field::clockMinute), body.get(Field::clockSecond)};
}

}  // namespace kestro
