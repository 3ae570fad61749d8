// The link under the camera indicator in a real window of the Windows program, where it is the
// system's own link control: it stands whole under the indicator's text, and a real click on it
// hands over the card's settings file.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

#include "gui/dialogs/camera_indicator.h"

namespace kestro::gui {
namespace {

// Runs the window's events until `done`, for at most `span`.
bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds span) {
  wxGUIEventLoop loop;
  const wxEventLoopActivator running(&loop);
  const auto end = std::chrono::steady_clock::now() + span;
  while (!done() && std::chrono::steady_clock::now() < end) {
    while (loop.Pending()) {
      loop.Dispatch();
    }
    wxTheApp->ProcessPendingEvents();
    wxMilliSleep(10);
  }
  return done();
}

TEST(CameraLink, StandsUnderTheIndicatorAndLoadsTheCardsFileOnAClick) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Camera link");
  // The status line's row, as the main window has it: the indicator stands at its end.
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  auto* statusLine = new wxTextCtrl(frame, wxID_ANY, "Please Plug KESTRO-HD Device!",
                                    wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
  row->Add(statusLine, wxSizerFlags(1).Expand());
  frame->SetSizer(row);
  std::vector<std::filesystem::path> loaded;
  {
    CameraIndicator indicator(
        *frame, *row, *statusLine,
        [&](const std::filesystem::path& file) { loaded.push_back(file); },
        [frame] {
          wxSize size = frame->GetClientSize();
          size.IncTo(frame->GetSizer()->GetMinSize());
          frame->SetClientSize(size);
          frame->Layout();
        });
    frame->SetClientSize(frame->ConvertDialogToPixels(wxSize(440, 60)));
    frame->Layout();
    frame->Show();
    CameraState state;
    state.search.outcome = CameraSearch::Outcome::found;
    state.cards = {{"E:\\", "E:\\DIRUVAVER.bin"}};
    indicator.show(state);
    wxHyperlinkCtrl* link = indicator.loadLink();
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->IsShown());
    EXPECT_EQ(link->GetLabel(), "Load DIRUVAVER.bin from the card");
    EXPECT_TRUE(indicator.area().Contains(link->GetRect()));
    EXPECT_TRUE(indicator.area().Contains(indicator.label().GetRect()));
    EXPECT_FALSE(link->GetRect().Intersects(indicator.label().GetRect()));
    EXPECT_GE(link->GetSize().x, link->GetBestSize().x);
    // The window settles on the screen before the click.
    pumpUntil([] { return false; }, std::chrono::milliseconds(500));

    // The text's left end, where the link is drawn whatever its width.
    const wxRect area = link->GetScreenRect();
    wxUIActionSimulator input;
    input.MouseMove(area.GetLeft() + 4, area.GetTop() + area.GetHeight() / 2);
    input.MouseClick();
    EXPECT_TRUE(pumpUntil([&] { return !loaded.empty(); }, std::chrono::seconds(10)));
    EXPECT_EQ(loaded, std::vector<std::filesystem::path>{"E:\\DIRUVAVER.bin"});
  }
  frame->Destroy();
}

}  // namespace
}  // namespace kestro::gui
