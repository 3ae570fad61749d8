/*
 * Moves option codes between members and radio buttons for two video pages. The base class handles
 * the groups both pages have, working on whichever table the derived page hands it, and
 * Video720Settings adds the frame rate. show stores a code and sets the buttons, while collect
 * overwrites the members from the buttons.
 */
#include "pages/video_settings.h"

namespace kestro {
namespace {

// Which member keeps each shared group's setting.
constexpr GroupSetting<VideoSettings, VideoGroup> videoSettings[]{
    {VideoGroup::movieQuality, &VideoSettings::movieQuality},
    {VideoGroup::movieCycle, &VideoSettings::movieCycle},
    {VideoGroup::audio, &VideoSettings::audio},
    {VideoGroup::dateStamp, &VideoSettings::dateStamp},
    {VideoGroup::movieWdr, &VideoSettings::movieWdr},
    {VideoGroup::loopRecording, &VideoSettings::loopRecording},
};

}  // namespace

VideoSettings::VideoSettings(std::span<const OptionGroup> groups, RadioButtons& buttons,
                             ListControl& timeLapseList)
    : timeLapseBox(timeLapseList), groups_(groups), buttons_(buttons) {}

void VideoSettings::show(VideoGroup group, std::int32_t code) {
  // videoSettings has no entry for the frame rate, so that group must not reach this lookup;
  // Video720Settings::show handles it before calling here.
  this->*settingOf(videoSettings, group) = code;
  showCode(groupRow(groups_, group), buttons_, code);
}

// Loop recording is left to the callers, because the 720P page reads the frame rate before it.
void VideoSettings::collectSharedGroups() {
  movieWdr = collectCode(groupRow(groups_, VideoGroup::movieWdr), buttons_);
  dateStamp = collectCode(groupRow(groups_, VideoGroup::dateStamp), buttons_);
  audio = collectCode(groupRow(groups_, VideoGroup::audio), buttons_);
  movieCycle = collectCode(groupRow(groups_, VideoGroup::movieCycle), buttons_);
  movieQuality = collectCode(groupRow(groups_, VideoGroup::movieQuality), buttons_);
}

void VideoSettings::collect() {
  collectSharedGroups();
  loopRecording = collectCode(groupRow(groups_, VideoGroup::loopRecording), buttons_);
}

Video1080Settings::Video1080Settings(RadioButtons& buttons, ListControl& timeLapseList)
    : VideoSettings(video1080Groups, buttons, timeLapseList) {}

Video720Settings::Video720Settings(RadioButtons& buttons, ListControl& timeLapseList)
    : VideoSettings(video720Groups, buttons, timeLapseList) {}

void Video720Settings::show(VideoGroup group, std::int32_t code) {
  if (group != VideoGroup::frameRate) {
    VideoSettings::show(group, code);
    return;
  }
  // The frame rate is a member of this class and not of the base, so it is stored directly and not
  // through the member table.
  frameRate = code;
  showCode(groupRow(groups_, group), buttons_, code);
}

void Video720Settings::collect() {
  // Calls the shared part and not VideoSettings::collect, which would read loop recording a first
  // time, ahead of the frame rate.
  collectSharedGroups();
  frameRate = collectCode(groupRow(groups_, VideoGroup::frameRate), buttons_);
  loopRecording = collectCode(groupRow(groups_, VideoGroup::loopRecording), buttons_);
}

}  // namespace kestro
