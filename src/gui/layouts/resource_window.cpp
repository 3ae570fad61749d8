#include "gui/layouts/resource_window.h"

#include <wx/log.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <cstdlib>

#include "gui/accessibility/accessible_layout.h"
#include "gui/accessibility/reading_order.h"
#include "gui/language/label_contexts.h"
#include "gui/layouts/page_layout.h"
#include "gui/layouts/resources.h"

namespace kestro::gui {
namespace {

[[noreturn]] void missingLayout(const char* resourceName) {
  wxLogError("The compiled-in layout \"%s\" cannot be loaded.", resourceName);
  std::abort();
}

// The layouts place and size controls in dialog units, which follow the font; but GTK draws radio
// indicators, list arrows and spin buttons at fixed pixel sizes, and fonts differ in width, so a
// control may need more room than its layout gives it. It gets that room, and its place stays.
void growToWhatControlsNeed(wxWindow& parent) {
  for (wxWindow* control : parent.GetChildren()) {
    if (!control->IsShown()) {
      continue;
    }
    wxSize size = control->GetSize();
    size.IncTo(control->GetBestSize());
    // A label's best size is the size it was given, however long its text.
    if (dynamic_cast<wxStaticText*>(control) != nullptr) {
      size.IncTo(control->GetTextExtent(control->GetLabel()));
    }
    control->SetSize(size);
  }
}

}  // namespace

ResourcePanel::ResourcePanel(wxWindow* parent, const char* resourceName, Readers readers) {
  makeLayoutAvailable(resourceName);
  if (!wxXmlResource::Get()->LoadPanel(this, parent, resourceName)) {
    missingLayout(resourceName);
  }
  useLabelContexts(*this);
  // Laid out at once, so that the reading order and the descriptions below see the controls
  // where they stand; the page keeps its controls top left, whatever room its tab gives it later.
  finishPageLayout(*this);
  SetSize(GetBestSize());
  Layout();
  putInReadingOrder(*this);
  if (readers == Readers::describeNow) {
    describeForReaders(*this, resourceName);
  }
}

ResourceDialog::ResourceDialog(wxWindow* parent, const char* resourceName,
                               wxSize clientSizeInDialogUnits, Readers readers) {
  makeLayoutAvailable(resourceName);
  if (!wxXmlResource::Get()->LoadDialog(this, parent, resourceName)) {
    missingLayout(resourceName);
  }
  growToWhatControlsNeed(*this);
  if (readers == Readers::describeNow) {
    describeForReaders(*this, resourceName);
  }
  SetClientSize(ConvertDialogToPixels(clientSizeInDialogUnits));
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE) {
      Close();
      return;
    }
    event.Skip();
  });
}

bool ResourceDialog::Layout() {
  return false;
}

}  // namespace kestro::gui
