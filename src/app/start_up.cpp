#include "app/start_up.h"

#include <array>
#include <cstdint>
#include <utility>

#include "pages/general_settings_groups.h"
#include "pages/photo_settings_groups.h"
#include "pages/video_settings_groups.h"
#include "settings/list_tables.h"

namespace kestro {

namespace {

// Which show operation brings which group to its default, in the order start-up applies them.
template <typename Page, typename Group>
using StartUpStep = std::pair<void (Page::*)(std::int32_t), Group>;

// clang-format off
constexpr std::array<StartUpStep<PhotoSettings, PhotoGroup>, 5> photoStartUp{{
    {&PhotoSettings::showPhotoSize,        PhotoGroup::photoSize},
    {&PhotoSettings::showPhotoQuality,     PhotoGroup::photoQuality},
    {&PhotoSettings::showPhotoStamp,       PhotoGroup::photoStamp},
    {&PhotoSettings::showSelfTimer,        PhotoGroup::selfTimer},
    {&PhotoSettings::showContinuousShot,   PhotoGroup::continuousShot},
}};

const std::array<StartUpStep<Video1080Settings, VideoGroup>, 6> video1080StartUp{{
    {&Video1080Settings::showDateStamp,     VideoGroup::dateStamp},
    {&Video1080Settings::showMovieCycle,    VideoGroup::movieCycle},
    {&Video1080Settings::showAudio,         VideoGroup::audio},
    {&Video1080Settings::showMovieQuality,  VideoGroup::movieQuality},
    {&Video1080Settings::showMovieWdr,      VideoGroup::movieWdr},
    {&Video1080Settings::setLoopRecording,  VideoGroup::loopRecording},
}};

const std::array<StartUpStep<Video720Settings, VideoGroup>, 7> video720StartUp{{
    {&Video720Settings::showDateStamp,        VideoGroup::dateStamp},
    {&Video720Settings::showMovieCycle,       VideoGroup::movieCycle},
    {&Video720Settings::showAudio,            VideoGroup::audio},
    {&Video720Settings::showMovieQuality,     VideoGroup::movieQuality},
    {&Video720Settings::showMovieWdr,         VideoGroup::movieWdr},
    {&Video720Settings::showFrameRate,        VideoGroup::frameRate},
    {&Video720Settings::setLoopRecording,     VideoGroup::loopRecording},
}};

constexpr std::array<StartUpStep<GeneralSettings, GeneralGroup>, 7> generalStartUp{{
    {&GeneralSettings::showDateFormat,       GeneralGroup::dateFormat},
    {&GeneralSettings::showLightFrequency,   GeneralGroup::lightFrequency},
    {&GeneralSettings::showTvMode,           GeneralGroup::tvMode},
    {&GeneralSettings::showAutoPowerOff,     GeneralGroup::autoPowerOff},
    {&GeneralSettings::showImageFlip,        GeneralGroup::imageFlip},
    {&GeneralSettings::showPowerOnRecording, GeneralGroup::powerOnRecording},
    {&GeneralSettings::showVideoType,        GeneralGroup::videoType},
}};
// clang-format on

template <typename Page, typename Group, std::size_t steps, std::size_t groups>
void applyDefaults(Page& page, const std::array<StartUpStep<Page, Group>, steps>& order,
                   const std::array<OptionGroup, groups>& table) {
  for (const auto& [show, group] : order) {
    (page.*show)(groupRow(table, group).startUpDefault);
  }
}

// Fills a list with a table's texts in table order, then selects the first item by its text.
template <std::size_t size>
void fillList(ListControl& list, const std::array<std::string_view, size>& names) {
  for (const std::string_view name : names) {
    list.addItem(name);
  }
  selectString(list, 0, names.front());
}

}  // namespace

void applyStartUpDefaults(SettingsPages& pages) {
  applyDefaults(pages.photo, photoStartUp, photoGroups);
  applyDefaults(pages.video1080, video1080StartUp, video1080Groups);
  applyDefaults(pages.video720, video720StartUp, video720Groups);
  applyDefaults(pages.general, generalStartUp, generalGroups);
  fillList(pages.general.languageBox, languageNames);
  fillList(pages.video1080.timeLapseBox, timeLapseNames);
  fillList(pages.video720.timeLapseBox, timeLapseNames);
}

}  // namespace kestro
