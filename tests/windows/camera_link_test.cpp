// The link under the camera indicator in a real window of the Windows program, where it is the
// system's own link control: it stands whole under the indicator's text, and a real click on it
// hands over the card's settings file. With KESTRO_SCREENSHOTS set, the window is saved there.

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "gui/camera_indicator.h"

namespace kestro::gui {
namespace {

// Runs the window's events until `done`, for at most `span`.
bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds span) {
  const auto end = std::chrono::steady_clock::now() + span;
  while (!done() && std::chrono::steady_clock::now() < end) {
    wxYield();
    wxMilliSleep(20);
  }
  return done();
}

void saveScreenshot(wxWindow& window, const char* name) {
  const char* folder = std::getenv("KESTRO_SCREENSHOTS");
  if (folder == nullptr) {
    return;
  }
  wxClientDC shown(&window);
  const wxSize size = window.GetClientSize();
  wxBitmap picture(size);
  wxMemoryDC copy(picture);
  copy.Blit(0, 0, size.x, size.y, &shown, 0, 0);
  copy.SelectObject(wxNullBitmap);
  wxImage::AddHandler(new wxPNGHandler);
  EXPECT_TRUE(picture.SaveFile(wxString(folder) + "/" + name + ".png", wxBITMAP_TYPE_PNG));
}

TEST(CameraLink, StandsUnderTheIndicatorAndLoadsTheCardsFileOnAClick) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Camera link");
  frame->SetClientSize(frame->ConvertDialogToPixels(wxSize(440, 60)));
  auto* statusLine =
      new wxTextCtrl(frame, wxID_ANY, "Please Plug KESTRO-HD Device!",
                     frame->ConvertDialogToPixels(wxPoint(7, 17)),
                     frame->ConvertDialogToPixels(wxSize(246, 26)), wxTE_MULTILINE | wxTE_READONLY);
  std::vector<std::filesystem::path> loaded;
  {
    CameraIndicator indicator(*frame, *statusLine,
                              [&](const std::filesystem::path& file) { loaded.push_back(file); });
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
    pumpUntil([] { return false; }, std::chrono::milliseconds(500));
    saveScreenshot(*frame, "camera_link");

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
