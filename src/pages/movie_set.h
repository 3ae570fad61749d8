#pragma once

#include <cstdint>

#include "pages/list_control.h"
#include "pages/radio_buttons.h"

namespace kestro {

// The 1080P video page.
class CMovieSetFHD {
 public:
  CMovieSetFHD(RadioButtons& buttons, ListControl& timeLapseBox);

  void showMovieQuality(std::int32_t code);
  void showMovieCycle(std::int32_t code);
  void showAudio(std::int32_t code);
  void showDateStamp(std::int32_t code);
  void showMovieWdr(std::int32_t code);
  // Loop recording has no show operation of its own on the camera's pages; the transfer stores
  // the code and sets the two buttons through this.
  void setLoopRecording(std::int32_t code);
  void collect();

  std::int32_t movieQuality = 0;
  std::int32_t movieCycle = 0;
  std::int32_t audio = 0;
  std::int32_t dateStamp = 0;
  std::int32_t movieWdr = 0;
  std::int32_t loopRecording = 0;
  ListControl& timeLapseBox;

 private:
  RadioButtons& buttons_;
};

// The 720P video page: the 1080P page's groups plus the frame rate.
class CMovieSet {
 public:
  CMovieSet(RadioButtons& buttons, ListControl& timeLapseBox);

  void showMovieQuality(std::int32_t code);
  void showMovieCycle(std::int32_t code);
  void showAudio(std::int32_t code);
  void showDateStamp(std::int32_t code);
  void showMovieWdr(std::int32_t code);
  void showFrameRate(std::int32_t code);
  void setLoopRecording(std::int32_t code);
  void collect();

  std::int32_t movieQuality = 0;
  std::int32_t movieCycle = 0;
  std::int32_t audio = 0;
  std::int32_t dateStamp = 0;
  std::int32_t movieWdr = 0;
  std::int32_t loopRecording = 0;
  std::int32_t frameRate = 0;
  ListControl& timeLapseBox;

 private:
  RadioButtons& buttons_;
};

}  // namespace kestro
