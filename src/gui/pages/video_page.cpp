#include "gui/pages/video_page.h"

namespace kestro::gui {
namespace {

// Each video page's layout and the id of its time-lapse list in that layout.
struct VideoLayout {
  const char* name;
  int timeLapseBoxId;
};

template <class Logic>
constexpr VideoLayout layoutOf{};
template <>
constexpr VideoLayout layoutOf<Video1080Settings>{"video1080_page", 1082};
template <>
constexpr VideoLayout layoutOf<Video720Settings>{"video720_page", 1061};

}  // namespace

template <class Logic>
VideoPage<Logic>::VideoPage(wxWindow& tabControl)
    : SettingsPage(tabControl, layoutOf<Logic>.name),
      timeLapseBox_(layoutOf<Logic>.timeLapseBoxId),
      logic_(buttons_, timeLapseBox_) {}

template <class Logic>
void VideoPage<Logic>::attach(wxWindow& controls) {
  buttons_.attach(controls);
  timeLapseBox_.attach(controls);
}

template class VideoPage<Video1080Settings>;
template class VideoPage<Video720Settings>;

}  // namespace kestro::gui
