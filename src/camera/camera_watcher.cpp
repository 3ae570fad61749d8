/*
 * Runs a loop on its own thread that looks at the camera, reports a state that differs from the
 * last one reported, and sleeps until the next look or until it is told to stop. The mutex guards
 * the stop flag and is held while reporting, but not while looking.
 */
#include "camera/camera_watcher.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace kestro {

CameraWatcher::CameraWatcher(Look look, Report report, std::chrono::milliseconds pause)
    : look_(std::move(look)),
      report_(std::move(report)),
      pause_(pause),
      thread_([this] { run(); }) {}

CameraWatcher::~CameraWatcher() {
  {
    // Setting the flag under the lock keeps the wake-up from falling between the loop's check of
    // the flag and its sleep, which would delay the join by a whole pause.
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void CameraWatcher::run() {
  std::optional<CameraState> last;
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    // The lock is released so that the destructor can set the flag during a slow look; that look's
    // result is then dropped.
    lock.unlock();
    const auto started = std::chrono::steady_clock::now();
    CameraState state = look_();
    const auto took = std::chrono::steady_clock::now() - started;
    lock.lock();
    if (stopping_) {
      break;
    }
    // `last` starts empty and an empty optional equals no state, so the first look is always
    // reported.
    if (state != last) {
      // Reported under the lock, so that the destructor cannot return while a report is made.
      report_(state);
      last = std::move(state);
    }
    // A look of 5 ms gives 5 * 50 = 250 ms, so the usual 1000 ms pause holds; one of 40 ms gives a
    // pause of 2000 ms.
    const auto pause = std::max<std::chrono::steady_clock::duration>(pause_, took * pausePerLook);
    wake_.wait_for(lock, pause, [this] { return stopping_; });
  }
}

// std::function needs a callable that can be copied, which the shared pointers allow; copies of
// the look share one device list and one card locator.
CameraWatcher::Look systemCameraLook() {
  // Made here and used on the watcher's thread only.
  return [devices = std::shared_ptr<DeviceEnumeration>(systemDeviceEnumeration()),
          cards = std::shared_ptr<CardLocator>(systemCardLocator())] {
    return lookAtCamera(*devices, *cards);
  };
}

}  // namespace kestro
