#pragma once

#include "settings/settings_layout.h"

namespace kestro {

// Where the settings both video pages have live in the file. The transfer and the setting keys
// both read them here; the 720P page's frame rate, which the 1080P page lacks, is
// Field::video720FrameRate.
struct VideoFields {
  Field movieQuality;
  Field loopRecording;
  Field movieCycle;
  Field movieWdr;
  Field audio;
  Field dateStamp;
  Field timeLapse;
};

inline constexpr VideoFields video1080Fields{
    Field::video1080Quality,   Field::video1080LoopRecording, Field::video1080Cycle,
    Field::video1080Wdr,       Field::video1080Audio,         Field::video1080DateStamp,
    Field::video1080TimeLapse,
};

inline constexpr VideoFields video720Fields{
    Field::video720Quality,   Field::video720LoopRecording, Field::video720Cycle,
    Field::video720Wdr,       Field::video720Audio,         Field::video720DateStamp,
    Field::video720TimeLapse,
};

}  // namespace kestro
