#include "app/start_up.h"

#include <array>
#include <cstdint>
#include <utility>

#include "pages/movie_set_groups.h"
#include "pages/photo_set_groups.h"
#include "pages/system_set_groups.h"
#include "settings/list_tables.h"

namespace kestro {

namespace {

// Which show operation brings which group to its default, in the order start-up applies them.
template <typename Page, typename Group>
using StartUpStep = std::pair<void (Page::*)(std::int32_t), Group>;

// clang-format off
constexpr std::array<StartUpStep<CPhotoSet, PhotoSetGroup>, 5> photoStartUp{{
    {&CPhotoSet::showPhotoSize,        PhotoSetGroup::photoSize},
    {&CPhotoSet::showPhotoQuality,     PhotoSetGroup::photoQuality},
    {&CPhotoSet::showPhotoStamp,       PhotoSetGroup::photoStamp},
    {&CPhotoSet::showSelfTimer,        PhotoSetGroup::selfTimer},
    {&CPhotoSet::showContinuousShot,   PhotoSetGroup::continuousShot},
}};

const std::array<StartUpStep<CMovieSetFHD, MovieSetGroup>, 6> video1080StartUp{{
    {&CMovieSetFHD::showDateStamp,     MovieSetGroup::dateStamp},
    {&CMovieSetFHD::showMovieCycle,    MovieSetGroup::movieCycle},
    {&CMovieSetFHD::showAudio,         MovieSetGroup::audio},
    {&CMovieSetFHD::showMovieQuality,  MovieSetGroup::movieQuality},
    {&CMovieSetFHD::showMovieWdr,      MovieSetGroup::movieWdr},
    {&CMovieSetFHD::setLoopRecording,  MovieSetGroup::loopRecording},
}};

const std::array<StartUpStep<CMovieSet, MovieSetGroup>, 7> video720StartUp{{
    {&CMovieSet::showDateStamp,        MovieSetGroup::dateStamp},
    {&CMovieSet::showMovieCycle,       MovieSetGroup::movieCycle},
    {&CMovieSet::showAudio,            MovieSetGroup::audio},
    {&CMovieSet::showMovieQuality,     MovieSetGroup::movieQuality},
    {&CMovieSet::showMovieWdr,         MovieSetGroup::movieWdr},
    {&CMovieSet::showFrameRate,        MovieSetGroup::frameRate},
    {&CMovieSet::setLoopRecording,     MovieSetGroup::loopRecording},
}};

constexpr std::array<StartUpStep<CSystemSet, SystemSetGroup>, 7> generalStartUp{{
    {&CSystemSet::showDateFormat,       SystemSetGroup::dateFormat},
    {&CSystemSet::showLightFrequency,   SystemSetGroup::lightFrequency},
    {&CSystemSet::showTvMode,           SystemSetGroup::tvMode},
    {&CSystemSet::showAutoPowerOff,     SystemSetGroup::autoPowerOff},
    {&CSystemSet::showImageFlip,        SystemSetGroup::imageFlip},
    {&CSystemSet::showPowerOnRecording, SystemSetGroup::powerOnRecording},
    {&CSystemSet::showVideoType,        SystemSetGroup::videoType},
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
  applyDefaults(pages.photo, photoStartUp, photoSetGroups);
  applyDefaults(pages.video1080, video1080StartUp, movieSetFhdGroups);
  applyDefaults(pages.video720, video720StartUp, movieSetGroups);
  applyDefaults(pages.general, generalStartUp, systemSetGroups);
  fillList(pages.general.languageBox, languageNames);
  fillList(pages.video1080.timeLapseBox, timeLapseNames);
  fillList(pages.video720.timeLapseBox, timeLapseNames);
}

TabPage pageForTab(int selection) {
  switch (selection) {
    case 1:
      return TabPage::video1080;
    case 2:
      return TabPage::video720;
    case 3:
      return TabPage::photo;
    case 4:
      return TabPage::advanced;
    default:
      return TabPage::general;
  }
}

}  // namespace kestro
