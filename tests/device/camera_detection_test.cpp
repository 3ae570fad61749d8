/*
 * Checks the search for a USB camera by product and vendor id against a fake list of present
 * devices. detectCamera returns whether the camera was found and shows messages, while
 * searchCamera returns an outcome with details. FakeEnumeration hands out a FakeDeviceList, which
 * walks the devices of a test case and notes in a Trace which ids were read and that the list was
 * released. The fakes themselves fail the test when calls come in a wrong order.
 */
#include "device/camera_detection.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestro {
namespace {

constexpr std::string_view camera = R"(USB\VID_0603&PID_8611\5&1A2B3C4D&0&2)";
constexpr std::string_view mouse = R"(USB\VID_046D&PID_C077\5&2B&0&1)";
constexpr std::string_view disk = R"(PCI\VEN_8086&DEV_2922\3&11583659&0&FA)";

// What the fake saw, kept outside the list so it survives the list's release.
struct Trace {
  int listsObtained = 0;
  int listsReleased = 0;
  std::vector<std::size_t> idsRead;
};

// Present devices in system order; nullopt stands for a device whose ID cannot be read.
using Devices = std::vector<std::optional<std::string_view>>;

// The cursor starts before the first device, so next() has to return true before instanceId() may
// be called, and next() must not be called again once it has returned false.
class FakeDeviceList : public DeviceList {
 public:
  FakeDeviceList(const Devices& devices, Trace& trace) : devices_(devices), trace_(trace) {}
  ~FakeDeviceList() override { ++trace_.listsReleased; }
  FakeDeviceList(const FakeDeviceList&) = delete;
  FakeDeviceList& operator=(const FakeDeviceList&) = delete;

  bool next() override {
    if (finished_) {
      ADD_FAILURE() << "next() after the end of the list";
    }
    // The first call moves to index 0 and later ones step by one. An empty list ends at once,
    // because 0 >= 0.
    current_ = started_ ? current_ + 1 : 0;
    started_ = true;
    finished_ = current_ >= devices_.size();
    return !finished_;
  }

  std::optional<std::string> instanceId() override {
    if (!started_ || finished_) {
      ADD_FAILURE() << "instanceId() without a current device";
      return std::nullopt;
    }
    // Recorded before the id is looked up, so a device whose id cannot be read is counted as well.
    trace_.idsRead.push_back(current_);
    const std::optional<std::string_view> id = devices_[current_];
    return id ? std::optional<std::string>(*id) : std::nullopt;
  }

 private:
  // Both are references: the devices belong to the FakeEnumeration that made the list and the
  // trace to the test, so both have to outlive the list.
  const Devices& devices_;
  Trace& trace_;
  std::size_t current_ = 0;
  bool started_ = false;
  bool finished_ = false;
};

class FakeEnumeration : public DeviceEnumeration {
 public:
  FakeEnumeration(std::optional<Devices> devices, Trace& trace)
      : devices_(std::move(devices)), trace_(trace) {}

  std::unique_ptr<DeviceList> presentDevices() override {
    if (trace_.listsObtained++ > 0) {
      ADD_FAILURE() << "the device list was asked for twice";
    }
    if (!devices_) {
      return nullptr;
    }
    return std::make_unique<FakeDeviceList>(*devices_, trace_);
  }

 private:
  std::optional<Devices> devices_;
  Trace& trace_;
};

class RecordedMessages : public MessageSink {
 public:
  void showMessage(std::string_view text) override { shown.emplace_back(text); }
  std::vector<std::string> shown;
};

struct DetectionCase {
  std::string_view name;
  std::optional<Devices> devices;  // nullopt: the system will not list the devices
  bool found;
  // Indexes in the order they were read, which shows where the walk stopped: {0} for a match on
  // the first of three devices.
  std::vector<std::size_t> idsRead;
  std::vector<std::string> messages;
};

TEST(DetectCamera, WalksThePresentDevices) {
  const DetectionCase cases[] = {
      {"list cannot be obtained", std::nullopt, false, {}, {"Fail to Get Device List"}},
      {"no devices", Devices{}, false, {}, {}},
      {"first device matches", Devices{camera, std::nullopt, mouse}, true, {0}, {}},
      {"camera comes last", Devices{disk, mouse, camera}, true, {0, 1, 2}, {}},
      {"no camera", Devices{disk, mouse}, false, {0, 1}, {}},
      {"second device unidentifiable",
       Devices{mouse, std::nullopt, camera},
       false,
       {0, 1},
       {"Fail to Get Device Identification"}},
  };
  for (const DetectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    Trace trace;
    FakeEnumeration devices(c.devices, trace);
    RecordedMessages messages;

    // The product id is passed before the vendor id, the reverse of their order in a device id.
    EXPECT_EQ(detectCamera(devices, messages, "8611", "0603"), c.found);

    EXPECT_EQ(trace.idsRead, c.idsRead);
    EXPECT_EQ(messages.shown, c.messages);
    EXPECT_EQ(trace.listsObtained, 1);
    // Without a list there is nothing to release; otherwise it must be released exactly once.
    EXPECT_EQ(trace.listsReleased, c.devices ? 1 : 0);
  }
}

// What the search keeps for the explanation: the camera found, or the other products of the
// camera's vendor met before the walk ended (each once, a few at most).
TEST(SearchCamera, KeepsWhatAnExplanationNeeds) {
  using Outcome = CameraSearch::Outcome;
  const std::string_view sibling = R"(USB\VID_0603&PID_8612\1-2)";
  // Written in lower case and with a further part after the product, so the match has to ignore
  // case and still cut out just 0001.
  const std::string_view cousin = R"(usb\vid_0603&pid_0001&mi_00\7)";
  // otherProducts takes up to three distinct ids in the order met, and a fourth only sets the
  // flag. A found camera leaves it empty, even after a sibling. Nothing behind an unreadable
  // device counts, so the cousin is missing from that row.
  const struct {
    std::string_view name;
    std::optional<Devices> devices;
    Outcome outcome;
    std::string cameraId;
    std::vector<std::string> otherProducts;
    bool more;
  } cases[] = {
      {"camera after a sibling",
       Devices{sibling, camera},
       Outcome::found,
       std::string(camera),
       {},
       false},
      {"siblings, each once",
       Devices{sibling, mouse, sibling, cousin},
       Outcome::absent,
       "",
       {"8612", "0001"},
       false},
      {"more siblings than are named",
       Devices{R"(USB\VID_0603&PID_0001)", R"(USB\VID_0603&PID_0002)", R"(USB\VID_0603&PID_0003)",
               R"(USB\VID_0603&PID_0004)"},
       Outcome::absent,
       "",
       {"0001", "0002", "0003"},
       true},
      {"not USB", Devices{R"(HID\VID_0603&PID_8612\1)"}, Outcome::absent, "", {}, false},
      {"stops at an unidentifiable device",
       Devices{sibling, std::nullopt, cousin},
       Outcome::unidentified,
       "",
       {"8612"},
       false},
      {"unlisted", std::nullopt, Outcome::unlisted, "", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Trace trace;
    FakeEnumeration devices(c.devices, trace);
    const CameraSearch search = searchCamera(devices, "8611", "0603");
    EXPECT_EQ(search.outcome, c.outcome);
    EXPECT_EQ(search.cameraId, c.cameraId);
    EXPECT_EQ(search.otherProducts, c.otherProducts);
    EXPECT_EQ(search.moreOtherProducts, c.more);
  }
}

}  // namespace
}  // namespace kestro
