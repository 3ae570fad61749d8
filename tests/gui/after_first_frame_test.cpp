#include "gui/startup/after_first_frame.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>

#include <vector>

#include "gui_test_support.h"

namespace kestro::test {
namespace {

// Shows a plain window and lets the toolkit draw it (the pumping runs idle time only in a yield).
void showAndDraw(wxFrame& frame) {
  frame.Show();
  pumpUntil([&frame] { return frame.IsShownOnScreen(); });
  pump(std::chrono::milliseconds(100));
}

TEST(AfterFirstFrame, StepsRunInOrderOnePerIdleTurnOnlyOnceTheWindowIsDrawn) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "after the first frame");
  std::vector<int> ran;
  gui::AfterFirstFrame later(*frame, {[&ran] { ran.push_back(1); }, [&ran] { ran.push_back(2); },
                                      [&ran] { ran.push_back(3); }});
  idleTurn();
  EXPECT_TRUE(ran.empty()) << "a step ran before the window was drawn";

  showAndDraw(*frame);
  EXPECT_TRUE(ran.empty()) << "a step ran in a yield";
  for (size_t turn = 1; turn <= 3; ++turn) {
    idleTurn();
    EXPECT_EQ(ran.size(), turn) << "idle turn " << turn;
  }
  idleTurn();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  frame->Destroy();
  pump();
}

// Work a reader must not find missing runs as soon as the first frame is done, in the toolkit's
// own dispatch (here a yield), ahead of the idle steps; and once only.
TEST(AfterFirstFrame, FirstStepsRunRightAfterTheFirstFrameAheadOfTheIdleSteps) {
  auto& frame = *new wxFrame(nullptr, wxID_ANY, "after the first frame");
  std::vector<int> ran;
  gui::AfterFirstFrame later(frame, {[&ran] { ran.push_back(2); }}, {[&ran] { ran.push_back(1); }});
  idleTurn();
  EXPECT_TRUE(ran.empty()) << "a step ran before the window was drawn";
  showAndDraw(frame);
  EXPECT_EQ(ran, std::vector<int>{1});
  idleTurn();
  frame.Refresh();
  pump();
  idleTurn();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  frame.Destroy();
  pump();
}

// Idle time outside a running event loop, and a yield inside one, are not the loop's idle turns.
TEST(AfterFirstFrame, NoStepRunsOutsideTheEventLoopsOwnIdleTurns) {
  auto& frame = *new wxFrame(nullptr, wxID_ANY, "after the first frame");
  std::vector<int> ran;
  gui::AfterFirstFrame later(frame, {[&ran] { ran.push_back(1); }});
  showAndDraw(frame);
  wxTheApp->ProcessIdle();
  {
    wxGUIEventLoop loop;
    const wxEventLoopActivator running(&loop);
    loop.Yield();
  }
  EXPECT_TRUE(ran.empty());
  idleTurn();
  EXPECT_EQ(ran, std::vector<int>{1});
  frame.Destroy();
  pump();
}

// Steps not run when their owner goes away are never run, and idle time goes on unharmed.
TEST(AfterFirstFrame, StepsLeftWhenTheOwnerGoesAwayAreDropped) {
  auto& frame = *new wxFrame(nullptr, wxID_ANY, "after the first frame");
  std::vector<int> ran;
  {
    const gui::AfterFirstFrame later(frame, {[&ran] { ran.push_back(1); }});
    showAndDraw(frame);
  }
  idleTurn();
  EXPECT_TRUE(ran.empty());
  frame.Destroy();
  pump();
}

}  // namespace
}  // namespace kestro::test
