/*
 * Brings the pages to the state they have before any file is loaded. Each page has a list of its
 * option groups in the order they are set, and the code for each group is looked up in that page's
 * group table. The three lists are filled last, from the same text tables that the transfer uses
 * to turn a stored index into a selection.
 */
#include "app/start_up.h"

#include <array>
#include <cstdint>

#include "pages/general_settings_groups.h"
#include "pages/photo_settings_groups.h"
#include "pages/video_settings_groups.h"
#include "settings/list_tables.h"

namespace kestro {

namespace {

// The order in which start-up brings each page's groups to their defaults.
constexpr std::array photoStartUp{
    PhotoGroup::photoSize, PhotoGroup::photoQuality,   PhotoGroup::photoStamp,
    PhotoGroup::selfTimer, PhotoGroup::continuousShot,
};

constexpr std::array video1080StartUp{
    VideoGroup::dateStamp,    VideoGroup::movieCycle, VideoGroup::audio,
    VideoGroup::movieQuality, VideoGroup::movieWdr,   VideoGroup::loopRecording,
};

// The frame rate appears here only, as the 1080P page has no such group.
constexpr std::array video720StartUp{
    VideoGroup::dateStamp,     VideoGroup::movieCycle, VideoGroup::audio,
    VideoGroup::movieQuality,  VideoGroup::movieWdr,   VideoGroup::frameRate,
    VideoGroup::loopRecording,
};

constexpr std::array generalStartUp{
    GeneralGroup::dateFormat,   GeneralGroup::lightFrequency, GeneralGroup::tvMode,
    GeneralGroup::autoPowerOff, GeneralGroup::imageFlip,      GeneralGroup::powerOnRecording,
    GeneralGroup::videoType,
};

// The order comes from one array and the default from the other, matched by group, so the two may
// be sorted differently. A group left out of `order` is not set here.
template <typename Page, typename Group, std::size_t steps, std::size_t groups>
void applyDefaults(Page& page, const std::array<Group, steps>& order,
                   const std::array<OptionGroup, groups>& table) {
  for (const Group group : order) {
    page.show(group, groupRow(table, group).startUpDefault);
  }
}

// Fills a list with a table's texts in table order, then selects the first item by its text.
template <std::size_t size>
void fillList(ListControl& list, const std::array<std::string_view, size>& names) {
  // Table order matters: collectImage stores the selected item's index, and showImage takes a
  // stored index as a place in the same table.
  for (const std::string_view name : names) {
    list.addItem(name);
  }
  // The items must be in the list before one can be selected by its text, and the table must not
  // be empty, because front() needs a first element.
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
