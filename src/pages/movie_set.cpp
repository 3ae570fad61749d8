#include "pages/movie_set.h"

#include "pages/movie_set_groups.h"

namespace kestro {

namespace {

const OptionGroup& fhdRow(MovieSetGroup group) {
  return groupRow(movieSetFhdGroups, group);
}
const OptionGroup& row(MovieSetGroup group) {
  return groupRow(movieSetGroups, group);
}

}  // namespace

CMovieSetFHD::CMovieSetFHD(RadioButtons& buttons, ListControl& timeLapseList)
    : timeLapseBox(timeLapseList), buttons_(buttons) {}

void CMovieSetFHD::showMovieQuality(std::int32_t code) {
  movieQuality = code;
  showCode(fhdRow(MovieSetGroup::movieQuality), buttons_, code);
}

void CMovieSetFHD::showMovieCycle(std::int32_t code) {
  movieCycle = code;
  showCode(fhdRow(MovieSetGroup::movieCycle), buttons_, code);
}

void CMovieSetFHD::showAudio(std::int32_t code) {
  audio = code;
  showCode(fhdRow(MovieSetGroup::audio), buttons_, code);
}

void CMovieSetFHD::showDateStamp(std::int32_t code) {
  dateStamp = code;
  showCode(fhdRow(MovieSetGroup::dateStamp), buttons_, code);
}

void CMovieSetFHD::showMovieWdr(std::int32_t code) {
  movieWdr = code;
  showCode(fhdRow(MovieSetGroup::movieWdr), buttons_, code);
}

void CMovieSetFHD::setLoopRecording(std::int32_t code) {
  loopRecording = code;
  showCode(fhdRow(MovieSetGroup::loopRecording), buttons_, code);
}

void CMovieSetFHD::collect() {
  movieWdr = collectCode(fhdRow(MovieSetGroup::movieWdr), buttons_);
  dateStamp = collectCode(fhdRow(MovieSetGroup::dateStamp), buttons_);
  audio = collectCode(fhdRow(MovieSetGroup::audio), buttons_);
  movieCycle = collectCode(fhdRow(MovieSetGroup::movieCycle), buttons_);
  movieQuality = collectCode(fhdRow(MovieSetGroup::movieQuality), buttons_);
  loopRecording = collectCode(fhdRow(MovieSetGroup::loopRecording), buttons_);
}

CMovieSet::CMovieSet(RadioButtons& buttons, ListControl& timeLapseList)
    : timeLapseBox(timeLapseList), buttons_(buttons) {}

void CMovieSet::showMovieQuality(std::int32_t code) {
  movieQuality = code;
  showCode(row(MovieSetGroup::movieQuality), buttons_, code);
}

void CMovieSet::showMovieCycle(std::int32_t code) {
  movieCycle = code;
  showCode(row(MovieSetGroup::movieCycle), buttons_, code);
}

void CMovieSet::showAudio(std::int32_t code) {
  audio = code;
  showCode(row(MovieSetGroup::audio), buttons_, code);
}

void CMovieSet::showDateStamp(std::int32_t code) {
  dateStamp = code;
  showCode(row(MovieSetGroup::dateStamp), buttons_, code);
}

void CMovieSet::showMovieWdr(std::int32_t code) {
  movieWdr = code;
  showCode(row(MovieSetGroup::movieWdr), buttons_, code);
}

void CMovieSet::showFrameRate(std::int32_t code) {
  frameRate = code;
  showCode(row(MovieSetGroup::frameRate), buttons_, code);
}

void CMovieSet::setLoopRecording(std::int32_t code) {
  loopRecording = code;
  showCode(row(MovieSetGroup::loopRecording), buttons_, code);
}

void CMovieSet::collect() {
  movieWdr = collectCode(row(MovieSetGroup::movieWdr), buttons_);
  dateStamp = collectCode(row(MovieSetGroup::dateStamp), buttons_);
  audio = collectCode(row(MovieSetGroup::audio), buttons_);
  movieCycle = collectCode(row(MovieSetGroup::movieCycle), buttons_);
  movieQuality = collectCode(row(MovieSetGroup::movieQuality), buttons_);
  frameRate = collectCode(row(MovieSetGroup::frameRate), buttons_);
  loopRecording = collectCode(row(MovieSetGroup::loopRecording), buttons_);
}

}  // namespace kestro
