#include "gui/layouts/beside_box_handler.h"

#include <wx/statbox.h>
#include <wx/xml/xml.h>

namespace kestro::gui {
namespace {

bool isSizer(const wxXmlNode& node) {
  const wxString kind = node.GetAttribute("class");
  return kind == "wxBoxSizer" || kind == "wxStaticBoxSizer" || kind == "wxGridSizer" ||
         kind == "wxFlexGridSizer" || kind == "wxGridBagSizer" || kind == "wxWrapSizer";
}

// Whether `node` is a control whose nearest window in the layout is a box sizer's box: above it
// stand only sizer items and sizers up to a box sizer.
bool isControlInBox(const wxXmlNode& node) {
  if (node.GetName() != "object" || isSizer(node) || node.GetAttribute("class") == "sizeritem" ||
      node.GetAttribute("class") == "spacer") {
    return false;
  }
  for (const wxXmlNode* above = node.GetParent(); above != nullptr; above = above->GetParent()) {
    const wxString kind = above->GetAttribute("class");
    if (kind == "wxStaticBoxSizer") {
      return true;
    }
    if (above->GetName() != "object" || (kind != "sizeritem" && !isSizer(*above))) {
      return false;
    }
  }
  return false;
}

}  // namespace

bool BesideBoxHandler::CanHandle(wxXmlNode* node) {
  return node != handingOn_ && isControlInBox(*node);
}

wxObject* BesideBoxHandler::DoCreateResource() {
  auto* box = wxDynamicCast(m_parentAsWindow, wxStaticBox);
  wxWindow* parent = box != nullptr ? box->GetParent() : m_parentAsWindow;
  const wxXmlNode* outer = handingOn_;
  handingOn_ = m_node;
  wxObject* control = CreateResFromNode(m_node, parent, m_instance);
  handingOn_ = outer;
  return control;
}

}  // namespace kestro::gui
