#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <regex>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "pages/general_settings_groups.h"
#include "pages/photo_settings_groups.h"
#include "pages/video_settings_groups.h"

namespace kestro {
namespace {

// The label of every radio button in a layout file, by control id.
std::map<int, std::string> radioLabels(const std::string& layoutFile) {
  std::ifstream in(std::string(KESTRO_RES_DIR) + "/" + layoutFile);
  std::stringstream text;
  text << in.rdbuf();
  const std::string layout = text.str();
  // The layouts hold one control per line.
  const std::regex button(
      R"re(<object class="wxRadioButton" name="(\d+)">.*?<label>([^<]*)</label>)re");
  std::map<int, std::string> labels;
  for (auto match = std::sregex_iterator(layout.begin(), layout.end(), button);
       match != std::sregex_iterator(); ++match) {
    labels[std::stoi((*match)[1])] = (*match)[2];
  }
  return labels;
}

// What each code of a group says to the user, written out from the settings' code table.
using CodeLabels = std::map<std::int32_t, std::string_view>;

const CodeLabels offOn{{0, "OFF"}, {1, "ON"}};
const CodeLabels movieQuality{{0, "Super"}, {1, "Normal"}, {2, "Low"}};
const CodeLabels movieCycle{{1, "3Min"}, {2, "5Min"}, {3, "10Min"}, {4, "15Min"}, {5, "25Min"}};
const CodeLabels timer{{0, "OFF"}, {1, "2s"}, {2, "5s"}, {3, "10s"}};

const std::map<std::string_view, CodeLabels> generalLabels{
    {"date format", {{0, "YMD"}, {1, "MDY"}, {2, "DMY"}}},
    {"light frequency", {{0, "50Hz"}, {1, "60Hz"}}},
    {"TV mode", {{0, "NTSC"}, {1, "PAL"}}},
    {"auto power off", {{0, "OFF"}, {1, "30s"}, {2, "45s"}, {3, "1Min"}, {4, "2Min"}}},
    {"image flip", offOn},
    {"power-on recording", {{0, "ON"}, {1, "OFF"}}},
    {"video type", {{0, "MOV"}, {1, "AVI"}, {2, "MP4"}}},
};
const std::map<std::string_view, CodeLabels> videoLabels{
    {"movie WDR", offOn},
    {"date stamp", offOn},
    {"audio", offOn},
    {"movie cycle", movieCycle},
    {"movie quality", movieQuality},
    {"loop recording", offOn},
    {"frame rate", {{0, "60FPS"}, {1, "30FPS"}}},
};
const std::map<std::string_view, CodeLabels> photoLabels{
    {"photo stamp", offOn},
    {"photo quality", movieQuality},
    {"photo size", {{3, "2304x1536"}, {5, "1920x1080"}, {6, "640x480"}, {7, "1280x960"}}},
    {"self timer", timer},
    {"continue shot", timer},
};

// Every button of every group carries, in its page's layout, the label of the code it stands for,
// and the layout has no radio button that no group knows.
TEST(LayoutLabels, EveryRadioButtonSaysWhatItsCodeMeans) {
  const struct {
    const char* layout;
    std::span<const OptionGroup> groups;
    const std::map<std::string_view, CodeLabels>& labels;
  } pages[] = {
      {"general_page.xrc", generalGroups, generalLabels},
      {"video1080_page.xrc", video1080Groups, videoLabels},
      {"video720_page.xrc", video720Groups, videoLabels},
      {"photo_page.xrc", photoGroups, photoLabels},
  };
  for (const auto& page : pages) {
    SCOPED_TRACE(page.layout);
    std::map<int, std::string> inLayout = radioLabels(page.layout);
    ASSERT_FALSE(inLayout.empty());
    for (const OptionGroup& group : page.groups) {
      const CodeLabels& codeLabels = page.labels.at(group.name);
      EXPECT_EQ(group.buttons.size(), codeLabels.size()) << group.name;
      for (const CodeButton& button : group.buttons) {
        EXPECT_EQ(inLayout[button.controlId], codeLabels.at(button.code))
            << group.name << ", code " << button.code << ", button " << button.controlId;
        inLayout.erase(button.controlId);
      }
    }
    EXPECT_EQ(inLayout, (std::map<int, std::string>{})) << "buttons of no group";
  }
}

}  // namespace
}  // namespace kestro
