#include "gui/layouts/beside_box_handler.h"

#include <wx/statbox.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <iterator>

namespace kestro::gui {
namespace {

// Every object of a layout is offered to this handler first, so it reads the layout without
// copying a string.
const wxString& classOf(const wxXmlNode& node) {
  static const wxString classAttribute = "class";
  static const wxString none;
  for (const wxXmlAttribute* attribute = node.GetAttributes(); attribute != nullptr;
       attribute = attribute->GetNext()) {
    if (attribute->GetName() == classAttribute) {
      return attribute->GetValue();
    }
  }
  return none;
}

bool isSizer(const wxString& kind) {
  static const wxString sizers[] = {"wxBoxSizer",      "wxStaticBoxSizer", "wxGridSizer",
                                    "wxFlexGridSizer", "wxGridBagSizer",   "wxWrapSizer"};
  return std::find(std::begin(sizers), std::end(sizers), kind) != std::end(sizers);
}

// Whether `node` is a control whose nearest window in the layout is a box sizer's box: above it
// stand only sizer items and sizers up to a box sizer.
bool isControlInBox(const wxXmlNode& node) {
  static const wxString object = "object";
  static const wxString sizerItem = "sizeritem";
  static const wxString spacer = "spacer";
  static const wxString boxSizer = "wxStaticBoxSizer";
  const wxString& kind = classOf(node);
  if (node.GetName() != object || kind == sizerItem || kind == spacer || isSizer(kind)) {
    return false;
  }
  for (const wxXmlNode* above = node.GetParent(); above != nullptr; above = above->GetParent()) {
    const wxString& aboveKind = classOf(*above);
    if (aboveKind == boxSizer) {
      return true;
    }
    if (above->GetName() != object || (aboveKind != sizerItem && !isSizer(aboveKind))) {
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
