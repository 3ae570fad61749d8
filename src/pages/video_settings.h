#pragma once

#include <cstdint>
#include <span>

#include "interfaces/list_control.h"
#include "interfaces/radio_buttons.h"
#include "pages/option_group.h"
#include "pages/video_settings_groups.h"

namespace kestro {

// What the two video pages share: quality, cycle, audio, date stamp, WDR, loop recording and the
// time-lapse list. Only their control ids differ.
class VideoSettings {
 public:
  // Keeps `code` as the group's setting and shows it on the group's buttons: every group both
  // pages have (the frame rate is the 720P page's own).
  void show(VideoGroup group, std::int32_t code);
  void collect();
  // The page's radio buttons, where a user's click lands.
  RadioButtons& radioButtons() { return buttons_; }

  std::int32_t movieQuality = 0;
  std::int32_t movieCycle = 0;
  std::int32_t audio = 0;
  std::int32_t dateStamp = 0;
  std::int32_t movieWdr = 0;
  std::int32_t loopRecording = 0;
  ListControl& timeLapseBox;

 protected:
  VideoSettings(std::span<const OptionGroup> groups, RadioButtons& buttons,
                ListControl& timeLapseList);

  // Reads every shared group but loop recording, which is read last on both pages.
  void collectSharedGroups();

  std::span<const OptionGroup> groups_;
  RadioButtons& buttons_;
};

// The 1080P video page.
class Video1080Settings : public VideoSettings {
 public:
  Video1080Settings(RadioButtons& buttons, ListControl& timeLapseList);
};

// The 720P video page: the shared groups plus the frame rate.
class Video720Settings : public VideoSettings {
 public:
  Video720Settings(RadioButtons& buttons, ListControl& timeLapseList);

  // The shared groups as above, and the frame rate.
  void show(VideoGroup group, std::int32_t code);
  void collect();

  std::int32_t frameRate = 0;
};

}  // namespace kestro
