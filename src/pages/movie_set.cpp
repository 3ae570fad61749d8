/*
 * Moves option codes between members and radio buttons for two video pages that share one base.
 * Each page passes its own table to MovieSetPage, whose methods look up rows in it, so the same
 * code drives different control ids. A show method stores the code and then sets the buttons;
 * collect reads the buttons back over the members.
 */
#include "pages/movie_set.h"

#include "pages/movie_set_groups.h"

namespace kestro {

// The span does not own its rows, so the table must outlive the page; both tables used below are
// namespace-scope constants.
MovieSetPage::MovieSetPage(std::span<const OptionGroup> groups, RadioButtons& buttons,
                           ListControl& timeLapseList)
    : timeLapseBox(timeLapseList), groups_(groups), buttons_(buttons) {}

void MovieSetPage::showMovieQuality(std::int32_t code) {
  movieQuality = code;
  showCode(groupRow(groups_, MovieSetGroup::movieQuality), buttons_, code);
}

// Cycle codes start at 1. Code 0 is stored as 0 but checks the button for code 2, so a collect
// straight after writes 2.
void MovieSetPage::showMovieCycle(std::int32_t code) {
  movieCycle = code;
  showCode(groupRow(groups_, MovieSetGroup::movieCycle), buttons_, code);
}

void MovieSetPage::showAudio(std::int32_t code) {
  audio = code;
  showCode(groupRow(groups_, MovieSetGroup::audio), buttons_, code);
}

void MovieSetPage::showDateStamp(std::int32_t code) {
  dateStamp = code;
  showCode(groupRow(groups_, MovieSetGroup::dateStamp), buttons_, code);
}

void MovieSetPage::showMovieWdr(std::int32_t code) {
  movieWdr = code;
  showCode(groupRow(groups_, MovieSetGroup::movieWdr), buttons_, code);
}

void MovieSetPage::setLoopRecording(std::int32_t code) {
  loopRecording = code;
  showCode(groupRow(groups_, MovieSetGroup::loopRecording), buttons_, code);
}

void MovieSetPage::collectSharedGroups() {
  movieWdr = collectCode(groupRow(groups_, MovieSetGroup::movieWdr), buttons_);
  dateStamp = collectCode(groupRow(groups_, MovieSetGroup::dateStamp), buttons_);
  audio = collectCode(groupRow(groups_, MovieSetGroup::audio), buttons_);
  movieCycle = collectCode(groupRow(groups_, MovieSetGroup::movieCycle), buttons_);
  movieQuality = collectCode(groupRow(groups_, MovieSetGroup::movieQuality), buttons_);
}

void MovieSetPage::collect() {
  collectSharedGroups();
  loopRecording = collectCode(groupRow(groups_, MovieSetGroup::loopRecording), buttons_);
}

CMovieSetFHD::CMovieSetFHD(RadioButtons& buttons, ListControl& timeLapseList)
    : MovieSetPage(movieSetFhdGroups, buttons, timeLapseList) {}

CMovieSet::CMovieSet(RadioButtons& buttons, ListControl& timeLapseList)
    : MovieSetPage(movieSetGroups, buttons, timeLapseList) {}

void CMovieSet::showFrameRate(std::int32_t code) {
  frameRate = code;
  // The frame rate is row 6, which the six-row movieSetFhdGroups does not have. The lookup has no
  // bounds check, so this must run only on the seven-row table.
  showCode(groupRow(groups_, MovieSetGroup::frameRate), buttons_, code);
}

void CMovieSet::collect() {
  collectSharedGroups();
  frameRate = collectCode(groupRow(groups_, MovieSetGroup::frameRate), buttons_);
  loopRecording = collectCode(groupRow(groups_, MovieSetGroup::loopRecording), buttons_);
}

}  // namespace kestro
