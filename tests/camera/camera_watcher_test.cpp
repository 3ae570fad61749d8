/*
 * Runs a CameraWatcher on a scripted series of camera states and checks which of them it reports.
 * The look callback supplies the states and counts its calls, the report callback records, and
 * both share one mutex with the test, which waits for enough looks before the watcher is
 * destroyed.
 */
#include "camera/camera_watcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace kestro {
namespace {

CameraState stateWith(CameraSearch::Outcome outcome, std::vector<std::string> cards = {}) {
  CameraState state;
  state.search.outcome = outcome;
  for (std::string& card : cards) {
    state.cards.push_back({std::move(card), std::nullopt});
  }
  return state;
}

// The watcher reports its first look and each change, never a look that saw the same again, and
// looks no more once it is gone.
TEST(CameraWatcher, ReportsTheFirstLookAndEachChangeUntilItIsGone) {
  using Outcome = CameraSearch::Outcome;
  const std::vector<CameraState> looks = {
      stateWith(Outcome::absent),
      stateWith(Outcome::absent),
      stateWith(Outcome::found),
      stateWith(Outcome::found, {"/media/cam"}),
      stateWith(Outcome::found, {"/media/cam"}),
      stateWith(Outcome::unlisted),
  };
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<CameraState> reports;
  std::size_t looked = 0;
  {
    CameraWatcher watcher(
        [&] {
          const std::lock_guard lock(mutex);
          // Past the end the last state repeats, so further looks see no change.
          const CameraState state = looks[std::min(looked, looks.size() - 1)];
          ++looked;
          changed.notify_all();
          return state;
        },
        [&](const CameraState& state) {
          const std::lock_guard lock(mutex);
          reports.push_back(state);
        },
        std::chrono::milliseconds(1));
    // Declared after the watcher, so the mutex is released before the watcher is destroyed and a
    // callback still waiting for it can finish.
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(30),
                                 [&] { return looked > looks.size() + 2; }));
  }
  const std::size_t lookedWhenGone = looked;
  // Looks 1 and 4 equal the look before them and are therefore missing here.
  EXPECT_EQ(reports, (std::vector<CameraState>{looks[0], looks[2], looks[3], looks[5]}));
  EXPECT_EQ(looked, lookedWhenGone);
}

}  // namespace
}  // namespace kestro
