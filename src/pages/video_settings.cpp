#include "pages/video_settings.h"

#include "pages/video_settings_groups.h"

namespace kestro {

VideoSettings::VideoSettings(std::span<const OptionGroup> groups, RadioButtons& buttons,
                             ListControl& timeLapseList)
    : timeLapseBox(timeLapseList), groups_(groups), buttons_(buttons) {}

void VideoSettings::showMovieQuality(std::int32_t code) {
  movieQuality = code;
  showCode(groupRow(groups_, VideoGroup::movieQuality), buttons_, code);
}

void VideoSettings::showMovieCycle(std::int32_t code) {
  movieCycle = code;
  showCode(groupRow(groups_, VideoGroup::movieCycle), buttons_, code);
}

void VideoSettings::showAudio(std::int32_t code) {
  audio = code;
  showCode(groupRow(groups_, VideoGroup::audio), buttons_, code);
}

void VideoSettings::showDateStamp(std::int32_t code) {
  dateStamp = code;
  showCode(groupRow(groups_, VideoGroup::dateStamp), buttons_, code);
}

void VideoSettings::showMovieWdr(std::int32_t code) {
  movieWdr = code;
  showCode(groupRow(groups_, VideoGroup::movieWdr), buttons_, code);
}

void VideoSettings::setLoopRecording(std::int32_t code) {
  loopRecording = code;
  showCode(groupRow(groups_, VideoGroup::loopRecording), buttons_, code);
}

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

void Video720Settings::showFrameRate(std::int32_t code) {
  frameRate = code;
  showCode(groupRow(groups_, VideoGroup::frameRate), buttons_, code);
}

void Video720Settings::collect() {
  collectSharedGroups();
  frameRate = collectCode(groupRow(groups_, VideoGroup::frameRate), buttons_);
  loopRecording = collectCode(groupRow(groups_, VideoGroup::loopRecording), buttons_);
}

}  // namespace kestro
