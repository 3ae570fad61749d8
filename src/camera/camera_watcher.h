#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "camera/camera_state.h"

namespace kestro {

// Keeps looking at the camera on a thread of its own, so that nothing waits for the device tree,
// and reports what it sees: the first look, then every change. A look takes a fraction of a
// millisecond on a usual machine; on a machine where it takes long, the watcher looks less often,
// so that it never takes more than a small share of one processor.
class CameraWatcher {
 public:
  using Look = std::function<CameraState()>;
  using Report = std::function<void(const CameraState&)>;

  // The pause between two looks when a look is quick.
  static constexpr std::chrono::milliseconds usualPause{1000};
  // A pause is at least this many times as long as the look before it.
  static constexpr int pausePerLook = 50;

  // Starts looking at once. `look` and `report` run on the watcher's thread.
  CameraWatcher(Look look, Report report, std::chrono::milliseconds pause = usualPause);
  // Waits for a look under way to end; nothing is reported after that.
  ~CameraWatcher();
  CameraWatcher(const CameraWatcher&) = delete;
  CameraWatcher& operator=(const CameraWatcher&) = delete;

 private:
  void run();

  Look look_;
  Report report_;
  std::chrono::milliseconds pause_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  // Last, so that it starts once everything it uses is there.
  std::thread thread_;
};

// A watcher over this system's own device list and card look-up.
CameraWatcher::Look systemCameraLook();

}  // namespace kestro
