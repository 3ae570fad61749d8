#include "gui/layouts/resource_window.h"

#include <wx/log.h>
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

}  // namespace

ResourcePanel::ResourcePanel(wxWindow* parent, const char* resourceName, Readers readers) {
  makeLayoutAvailable(resourceName);
  if (!wxXmlResource::Get()->LoadPanel(this, parent, resourceName)) {
    missingLayout(resourceName);
  }
  useLabelContexts(*this, resourceName);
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

ResourceDialog::ResourceDialog(wxWindow* parent, const char* resourceName, Readers readers) {
  makeLayoutAvailable(resourceName);
  if (!wxXmlResource::Get()->LoadDialog(this, parent, resourceName)) {
    missingLayout(resourceName);
  }
  if (readers == Readers::describeNow) {
    describeForReaders(*this, resourceName);
  }
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE) {
      Close();
      return;
    }
    event.Skip();
  });
}

}  // namespace kestro::gui
