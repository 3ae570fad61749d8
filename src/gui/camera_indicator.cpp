#include "gui/camera_indicator.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/translation.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/file_access.h"
#include "gui/accessible_names.h"

namespace kestro::gui {
namespace {

enum class Presence { absent, noCard, card };

// What the indicator says: a short first line, and the card's state under it.
struct Wording {
  Presence presence;
  wxString firstLine;
  wxString secondLine;
  wxString oneLine;
};

wxString fromUtf8(const std::string& text) {
  return wxString::FromUTF8(text.data(), text.size());
}

Wording wordingOf(const CameraState& state) {
  if (!state.present()) {
    return {Presence::absent, _("Camera not connected"), "", _("Camera not connected")};
  }
  const CameraCard* card = preferredCard(state.cards);
  if (card == nullptr) {
    return {Presence::noCard, _("Camera connected"), _("Card not mounted"),
            _("Camera connected, card not mounted")};
  }
  const wxString where = fromUtf8(displayPath(card->folder));
  return {Presence::card, _("Camera connected"), wxString::Format(_("Card at %s"), where),
          wxString::Format(_("Camera connected: card at %s"), where)};
}

// A dot in the colour of the state: green with the card, amber without, grey without the camera.
constexpr int dotSize = 14;

wxBitmap dot(Presence presence) {
  const wxColour colour = presence == Presence::card     ? wxColour(46, 160, 67)
                          : presence == Presence::noCard ? wxColour(219, 150, 20)
                                                         : wxColour(140, 140, 140);
  // Drawn pixel by pixel into an image with its own alpha: a memory DC leaves the corners of a
  // bitmap black on Windows however it is cleared.
  wxImage image(dotSize, dotSize);
  image.InitAlpha();
  const double centre = (dotSize - 1) / 2.0;
  const double radius = dotSize / 2.0 - 1.0;
  for (int y = 0; y < dotSize; ++y) {
    for (int x = 0; x < dotSize; ++x) {
      const double distance = std::hypot(x - centre, y - centre);
      // The rim fades over one pixel, so the dot is round at this size.
      const double cover = std::clamp(radius + 0.5 - distance, 0.0, 1.0);
      image.SetRGB(x, y, colour.Red(), colour.Green(), colour.Blue());
      image.SetAlpha(x, y, static_cast<unsigned char>(cover * 255.0));
    }
  }
  return wxBitmap(image);
}

wxRect roomBeside(const wxWindow& dialog, const wxWindow& statusLine) {
  const wxRect line = statusLine.GetRect();
  const int gap = dialog.ConvertDialogToPixels(wxSize(4, 0)).x;
  const int margin = dialog.ConvertDialogToPixels(wxSize(7, 0)).x;
  const int left = line.GetRight() + 1 + gap;
  return {left, line.GetY(), dialog.GetClientSize().x - margin - left, line.GetHeight()};
}

}  // namespace

CameraIndicator::CameraIndicator(wxWindow& dialog, const wxWindow& statusLine)
    : area_(roomBeside(dialog, statusLine)),
      icon_(*new wxStaticBitmap(&dialog, wxID_ANY, wxNullBitmap)),
      label_(*new wxStaticText(&dialog, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                               wxST_ELLIPSIZE_MIDDLE | wxST_NO_AUTORESIZE)) {
  const int iconRoom = dialog.ConvertDialogToPixels(wxSize(12, 0)).x;
  icon_.SetSize(area_.x, area_.y + (area_.height - dotSize) / 2, dotSize, dotSize);
  // Hidden until there is a dot to show: Windows will not draw a static bitmap without a bitmap.
  icon_.Hide();
  // The dot says again what the text says.
  hideFromReaders(icon_);
  label_.SetSize(area_.x + iconRoom, area_.y, area_.width - iconRoom, area_.height);
}

CameraIndicator::~CameraIndicator() {
  watcher_.reset();
}

void CameraIndicator::startWatching(CameraWatcher::Look look) {
  watcher_ = std::make_unique<CameraWatcher>(std::move(look), [this](const CameraState& state) {
    label_.CallAfter([this, state] { show(state); });
  });
}

void CameraIndicator::show(const CameraState& state) {
  // Why the camera is not seen, for whoever points at the indicator.
  if (state.present()) {
    label_.UnsetToolTip();
  } else {
    label_.SetToolTip(fromUtf8(whyNoCamera(state.search)));
  }
  const Wording wording = wordingOf(state);
  // A change that the indicator does not show (a file appearing on the card) is not announced.
  if (wording.oneLine == text_) {
    return;
  }
  text_ = wording.oneLine;
  icon_.SetBitmap(dot(wording.presence));
  icon_.Show();
  label_.SetLabel(wording.secondLine.empty() ? wording.firstLine
                                             : wording.firstLine + "\n" + wording.secondLine);
  // The text stands in the middle of the indicator's height, as the dot does.
  label_.InvalidateBestSize();
  const int height = std::min(label_.GetBestSize().y, area_.height);
  label_.SetSize(label_.GetPosition().x, area_.y + (area_.height - height) / 2, label_.GetSize().x,
                 height);
  announceAs(label_, text_);
}

}  // namespace kestro::gui
