#include "gui/dialogs/camera_indicator.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/translation.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <utility>

#include "files/file_access.h"
#include "gui/accessibility/accessible_names.h"
#include "gui/controls/message_sink_wx.h"
#include "gui/language/translations.h"

namespace kestro::gui {
namespace {

enum class Presence { absent, noCard, card };

// What the indicator says: a short first line, and the card's state under it.
struct Wording {
  Presence presence;
  wxString firstLine;
  wxString secondLine;
  wxString oneLine;
  // The settings file on the card, which the link loads.
  std::optional<std::filesystem::path> fileOnCard;
};

wxString fromUtf8(const std::string& text) {
  return wxString::FromUTF8(text.data(), text.size());
}

Wording wordingOf(const CameraState& state) {
  if (!state.present()) {
    return {Presence::absent, _("Camera not connected"), "", _("Camera not connected"), {}};
  }
  const CameraCard* card = preferredCard(state.cards);
  if (card == nullptr) {
    return {Presence::noCard,
            _("Camera connected"),
            _("Card not mounted"),
            _("Camera connected, card not mounted"),
            {}};
  }
  const wxString where = fromUtf8(displayPath(card->folder));
  return {Presence::card, _("Camera connected"), wxString::Format(_("Card at %s"), where),
          wxString::Format(_("Camera connected: card at %s"), where), card->settingsFile};
}

Wording safeWording() {
  return {Presence::card, _("Safe to unplug the camera"), "", _("Safe to unplug the camera"), {}};
}

bool isBelow(const std::filesystem::path& file, const std::filesystem::path& folder) {
  const std::filesystem::path normal = folder.lexically_normal();
  const std::filesystem::path inside = file.lexically_normal();
  return std::mismatch(normal.begin(), normal.end(), inside.begin(), inside.end()).first ==
         normal.end();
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

}  // namespace

CameraIndicator::CameraIndicator(wxWindow& dialog, wxSizer& row, wxWindow& statusLine,
                                 LoadFile loadFile, std::function<void()> resized,
                                 EjectCard ejectCard)
    : dialog_(dialog),
      statusLine_(statusLine),
      icon_(*new wxStaticBitmap(&dialog, wxID_ANY, wxNullBitmap)),
      label_(*new wxStaticText(&dialog, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                               wxST_ELLIPSIZE_MIDDLE)),
      box_(*new wxBoxSizer(wxHORIZONTAL)),
      links_(*new wxBoxSizer(wxHORIZONTAL)),
      loadFile_(std::move(loadFile)),
      resized_(std::move(resized)),
      ejectCard_(std::move(ejectCard)) {
  // Hidden until there is a dot to show: Windows will not draw a static bitmap without a bitmap.
  icon_.Hide();
  // The dot says again what the text says.
  hideFromReaders(icon_);
  // The dot and the text stand together as one, whatever the text's length; the links side by
  // side under the text, the load link first.
  box_.Add(&icon_, wxSizerFlags().CentreVertical().Border(wxRIGHT, dialog.FromDIP(6)));
  auto* lines = new wxBoxSizer(wxVERTICAL);
  lines->Add(&label_);
  lines->Add(&links_);
  box_.Add(lines, wxSizerFlags().CentreVertical());
  row.Add(&box_, wxSizerFlags().CentreVertical().Border(wxLEFT, dialog.FromDIP(12)));
}

wxRect CameraIndicator::area() const {
  return {box_.GetPosition(), box_.GetSize()};
}

CameraIndicator::~CameraIndicator() {
  if (ejecting_.joinable()) {
    ejecting_.join();
  }
  watcher_.reset();
}

CameraIndicator::EjectCard CameraIndicator::systemEjectCard() {
  return
      [](std::string_view instanceId) { return systemCardEjector()->ejectDeviceCard(instanceId); };
}

void CameraIndicator::startWatching(CameraWatcher::Look look) {
  watcher_ = std::make_unique<CameraWatcher>(std::move(look), [this](const CameraState& state) {
    label_.CallAfter([this, state] { show(state); });
  });
}

void CameraIndicator::show(const CameraState& state) {
  state_ = state;
  seen_ = state.present();
  if (!state.present()) {
    safeToUnplug_ = false;
  }
  const CameraCard* card = state.present() ? preferredCard(state.cards) : nullptr;
  const std::optional<std::filesystem::path> folder =
      card ? std::optional<std::filesystem::path>(card->folder) : std::nullopt;
  if (folder != cardFolder_) {
    writtenToCard_ = false;
  }
  cardFolder_ = folder;
  display(false);
}

std::optional<std::filesystem::path> CameraIndicator::cardSettingsFile() const {
  const CameraCard* card = preferredCard(state_.cards);
  return card ? card->settingsFile : std::nullopt;
}

void CameraIndicator::written(const std::filesystem::path& file) {
  if (cardFolder_ && !safeToUnplug_ && isBelow(file, *cardFolder_)) {
    writtenToCard_ = true;
    display(true);
  }
}

void CameraIndicator::display(bool changed) {
  const CameraState& state = state_;
  // Why the camera is not seen, for whoever points at the indicator.
  if (state.present()) {
    label_.UnsetToolTip();
  } else {
    label_.SetToolTip(translated(whyNoCamera(state.search)));
  }
  Wording wording = safeToUnplug_ ? safeWording() : wordingOf(state);
  // Once written, the card's file is what the window holds: the question takes the link's place.
  if (writtenToCard_) {
    wording.fileOnCard.reset();
  }
  const bool offerEject = !safeToUnplug_ && cardFolder_.has_value();
  const bool newText = wording.oneLine != text_;
  // A look that changes nothing shown changes nothing; a link that comes or goes is not announced.
  if (!changed && !newText && wording.fileOnCard == fileOnCard_ &&
      offerEject == (ejectLink_ != nullptr && ejectLink_->IsShown())) {
    return;
  }
  text_ = wording.oneLine;
  icon_.SetBitmap(dot(wording.presence));
  icon_.Show();
  label_.SetLabel(wording.secondLine.empty() ? wording.firstLine
                                             : wording.firstLine + "\n" + wording.secondLine);
  offerToLoad(wording.fileOnCard);
  offerToEject(offerEject);
  // A card's path may be long: the text keeps to at most half the window's width, shortened in
  // the middle beyond it, and the whole path is in its tool tip.
  label_.InvalidateBestSize();
  wxSize best = label_.GetBestSize();
  best.DecTo(wxSize(dialog_.GetClientSize().x / 2, best.y));
  label_.SetMinSize(best);
  resized_();
  // The links are found by their own names; what is announced is the camera's state, and the
  // question after a write.
  if (newText) {
    announceAs(label_, text_);
  } else if (changed && writtenToCard_ && offerEject) {
    announceAs(label_, text_ + ". " + ejectLink_->GetLabel());
  }
}

void CameraIndicator::offerToLoad(const std::optional<std::filesystem::path>& file) {
  fileOnCard_ = file;
  if (!file) {
    if (loadLink_ != nullptr) {
      loadLink_->Hide();
    }
    return;
  }
  const wxString path = fromUtf8(displayPath(*file));
  // Translators: %s is the name of the camera's settings file, such as DIRUVAVER.bin.
  const wxString text =
      wxString::Format(_("Load %s from the card"), fromUtf8(displayPath(file->filename())));
  if (loadLink_ == nullptr) {
    // A link without an address: its click loads the file here, it opens nothing else.
    loadLink_ = new wxHyperlinkCtrl(&dialog_, wxID_ANY, text, wxEmptyString, wxDefaultPosition,
                                    wxDefaultSize, wxHL_ALIGN_LEFT | wxNO_BORDER);
    loadLink_->MoveAfterInTabOrder(&statusLine_);
    links_.Prepend(loadLink_, wxSizerFlags().Border(wxRIGHT, dialog_.FromDIP(12)));
    loadLink_->Bind(wxEVT_HYPERLINK, [this](wxHyperlinkEvent&) {
      // The copy outlives a change of the card while the file is loading.
      if (const std::optional<std::filesystem::path> chosen = fileOnCard_) {
        loadFile_(*chosen);
      }
    });
  } else {
    loadLink_->SetLabel(text);
  }
  loadLink_->SetToolTip(path);
  loadLink_->Show();
}

void CameraIndicator::offerToEject(bool cardMounted) {
  if (!cardMounted) {
    if (ejectLink_ != nullptr) {
      ejectLink_->Hide();
    }
    return;
  }
  if (ejectLink_ == nullptr) {
    ejectLink_ =
        new wxHyperlinkCtrl(&dialog_, wxID_ANY, _("Eject"), wxEmptyString, wxDefaultPosition,
                            wxDefaultSize, wxHL_ALIGN_LEFT | wxNO_BORDER);
    ejectLink_->MoveAfterInTabOrder(loadLink_ != nullptr ? loadLink_ : &statusLine_);
    links_.Add(ejectLink_);
    ejectLink_->Bind(wxEVT_HYPERLINK, [this](wxHyperlinkEvent&) { startEject(); });
  }
  wxFont font = dialog_.GetFont();
  font.SetWeight(writtenToCard_ ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
  ejectLink_->SetFont(font);
  ejectLink_->SetLabel(writtenToCard_ ? _("Written to the card. Eject it now?") : _("Eject"));
  ejectLink_->Enable(!ejecting_.joinable());
  ejectLink_->Show();
}

void CameraIndicator::startEject() {
  if (ejecting_.joinable() || !state_.present()) {
    return;
  }
  ejectLink_->Disable();
  // The eject waits for the system, which writes out what is cached first: the window goes on.
  ejecting_ = std::thread([this, eject = ejectCard_, id = state_.search.cameraId] {
    const EjectOutcome outcome = eject(id);
    label_.CallAfter([this, outcome] { ejected(outcome); });
  });
}

void CameraIndicator::ejected(const EjectOutcome& outcome) {
  ejecting_.join();
  if (outcome.status == EjectStatus::ejected) {
    safeToUnplug_ = true;
    writtenToCard_ = false;
    display(true);
    return;
  }
  ejectLink_->Enable();
  WxMessageSink(dialog_).showMessage(ejectMessage(outcome));
}

}  // namespace kestro::gui
