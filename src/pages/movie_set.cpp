#include "pages/movie_set.h"

#include "pages/movie_set_groups.h"

namespace kestro {

MovieSetPage::MovieSetPage(std::span<const OptionGroup> groups, RadioButtons& buttons,
                           ListControl& timeLapseList)
    : timeLapseBox(timeLapseList), groups_(groups), buttons_(buttons) {}

namespace {

const OptionGroup& rowOf(std::span<const OptionGroup> groups, MovieSetGroup group) {
  return groups[static_cast<std::size_t>(group)];
}

}  // namespace

void MovieSetPage::showMovieQuality(std::int32_t code) {
  movieQuality = code;
  showCode(rowOf(groups_, MovieSetGroup::movieQuality), buttons_, code);
}

void MovieSetPage::showMovieCycle(std::int32_t code) {
  movieCycle = code;
  showCode(rowOf(groups_, MovieSetGroup::movieCycle), buttons_, code);
}

void MovieSetPage::showAudio(std::int32_t code) {
  audio = code;
  showCode(rowOf(groups_, MovieSetGroup::audio), buttons_, code);
}

void MovieSetPage::showDateStamp(std::int32_t code) {
  dateStamp = code;
  showCode(rowOf(groups_, MovieSetGroup::dateStamp), buttons_, code);
}

void MovieSetPage::showMovieWdr(std::int32_t code) {
  movieWdr = code;
  showCode(rowOf(groups_, MovieSetGroup::movieWdr), buttons_, code);
}

void MovieSetPage::setLoopRecording(std::int32_t code) {
  loopRecording = code;
  showCode(rowOf(groups_, MovieSetGroup::loopRecording), buttons_, code);
}

void MovieSetPage::collectSharedGroups() {
  movieWdr = collectCode(rowOf(groups_, MovieSetGroup::movieWdr), buttons_);
  dateStamp = collectCode(rowOf(groups_, MovieSetGroup::dateStamp), buttons_);
  audio = collectCode(rowOf(groups_, MovieSetGroup::audio), buttons_);
  movieCycle = collectCode(rowOf(groups_, MovieSetGroup::movieCycle), buttons_);
  movieQuality = collectCode(rowOf(groups_, MovieSetGroup::movieQuality), buttons_);
}

void MovieSetPage::collect() {
  collectSharedGroups();
  loopRecording = collectCode(rowOf(groups_, MovieSetGroup::loopRecording), buttons_);
}

CMovieSetFHD::CMovieSetFHD(RadioButtons& buttons, ListControl& timeLapseList)
    : MovieSetPage(movieSetFhdGroups, buttons, timeLapseList) {}

CMovieSet::CMovieSet(RadioButtons& buttons, ListControl& timeLapseList)
    : MovieSetPage(movieSetGroups, buttons, timeLapseList) {}

void CMovieSet::showFrameRate(std::int32_t code) {
  frameRate = code;
  showCode(rowOf(groups_, MovieSetGroup::frameRate), buttons_, code);
}

void CMovieSet::collect() {
  collectSharedGroups();
  frameRate = collectCode(rowOf(groups_, MovieSetGroup::frameRate), buttons_);
  loopRecording = collectCode(rowOf(groups_, MovieSetGroup::loopRecording), buttons_);
}

}  // namespace kestro
