/*
 * Runs matchesCamera over a table of device instance IDs and compares each answer with the one
 * expected. The loop prints the ID and both wanted texts on a mismatch, so a failing row can be
 * told from the others.
 */
#include "device/camera_match.h"

#include <gtest/gtest.h>

#include <string_view>

namespace kestro {
namespace {

// Most rows give two values and take the default PID and VID; a third value replaces the PID
// alone.
struct MatchCase {
  std::string_view instanceId;
  bool matches;
  std::string_view wantedPid = "8611";
  std::string_view wantedVid = "0603";
};

TEST(MatchesCamera, DecidesEachInstanceId) {
  // The first marker of a kind decides: with PID_1234&PID_8611 the wanted 8611 comes second and
  // the row is false. USBX passes and xUSB fails, because the ID only has to begin with USB.
  const MatchCase cases[] = {
      {R"(USB\VID_0603&PID_8611\5&1A2B3C4D&0&2)", true},
      {R"(usb\vid_0603&pid_8611\5&1a2b3c4d&0&2)", true},
      {R"(USB\VID_0603&PID_8611&MI_00\6&3A4B&0&0000)", true},
      {R"(USB\PID_8611&VID_0603)", true},
      {R"(USBX\VID_0603&PID_8611)", true},
      {R"(HID\VID_0603&PID_8611\7&1234)", false},
      {R"(xUSB\VID_0603&PID_8611)", false},
      {R"(USB\VID_0603&PID_8612\0001)", false},
      {R"(USB\VID_0604&PID_8611\0001)", false},
      {R"(USB\VID_0603&PID_861)", false},
      {R"(USB\VID_060&PID_8611)", false},
      {R"(USB\ROOT_HUB20\4&2F3A&0)", false},
      {R"(USBSTOR\DISK&VEN_GENERIC&PROD_FLASH\1234)", false},
      {R"(USB\VID_0603)", false},
      {R"(USB\PID_8611)", false},
      {R"(USB\VID_0603&PID_1234&PID_8611)", false},
      {R"(USB\VID_1234&PID_8611&VID_0603)", false},
      {"USB", false},
      {"US", false},
      {"", false},
      // The ID is upper-cased and the wanted texts are not, so lower case can never match.
      {R"(USB\VID_0603&PID_abcd)", false, "abcd"},
      {R"(USB\VID_0603&PID_ABCD)", true, "ABCD"},
      // The wanted texts are compared over their whole length, not as prefixes.
      {R"(USB\VID_0603&PID_8611)", false, "861"},
  };
  for (const MatchCase& c : cases) {
    EXPECT_EQ(matchesCamera(c.instanceId, c.wantedPid, c.wantedVid), c.matches)
        << c.instanceId << " wanting PID " << c.wantedPid << " VID " << c.wantedVid;
  }
}

}  // namespace
}  // namespace kestro
