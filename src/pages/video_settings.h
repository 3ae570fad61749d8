#pragma once

#include <cstdint>
#include <span>

#include "interfaces/list_control.h"
#include "interfaces/radio_buttons.h"
#include "pages/option_group.h"

namespace kestro {

// What the two video pages share: quality, cycle, audio, date stamp, WDR, loop recording and the
// time-lapse list. Only their control ids differ.
class VideoSettings {
 public:
  void showMovieQuality(std::int32_t code);
  void showMovieCycle(std::int32_t code);
  void showAudio(std::int32_t code);
  void showDateStamp(std::int32_t code);
  void showMovieWdr(std::int32_t code);
  // Loop recording has no show operation of its own; the transfer stores the code and sets the
  // two buttons through this.
  void setLoopRecording(std::int32_t code);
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

  void showFrameRate(std::int32_t code);
  void collect();

  std::int32_t frameRate = 0;
};

}  // namespace kestro
