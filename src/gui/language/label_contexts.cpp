#include "gui/language/label_contexts.h"

#include <wx/translation.h>

#include <array>
#include <string_view>

namespace kestro::gui {
namespace {

struct ContextLabel {
  int controlId;
  const char* context;
  const char* text;
};

// The context names what the word describes; translators read it beside the entry.
constexpr const char* quality = "quality";

const std::array<ContextLabel, 9> contextLabels{{
    {3022, quality, wxTRANSLATE_IN_CONTEXT("quality", "Super")},
    {3023, quality, wxTRANSLATE_IN_CONTEXT("quality", "Normal")},
    {3024, quality, wxTRANSLATE_IN_CONTEXT("quality", "Low")},
    {1063, quality, wxTRANSLATE_IN_CONTEXT("quality", "Super")},
    {1064, quality, wxTRANSLATE_IN_CONTEXT("quality", "Normal")},
    {1065, quality, wxTRANSLATE_IN_CONTEXT("quality", "Low")},
    {2017, quality, wxTRANSLATE_IN_CONTEXT("quality", "Super")},
    {2018, quality, wxTRANSLATE_IN_CONTEXT("quality", "Normal")},
    {3019, quality, wxTRANSLATE_IN_CONTEXT("quality", "Low")},
}};

}  // namespace

void useLabelContexts(wxWindow& page) {
  for (const ContextLabel& label : contextLabels) {
    if (wxWindow* control = page.FindWindow(label.controlId); control != nullptr) {
      control->SetLabel(wxGetTranslation(label.text, wxString(), label.context));
    }
  }
}

wxString labelText(int controlId, std::string_view english) {
  const wxString text = wxString::FromUTF8(english.data(), english.size());
  for (const ContextLabel& label : contextLabels) {
    if (label.controlId == controlId && english == label.text) {
      return wxGetTranslation(text, wxString(), label.context);
    }
  }
  return wxGetTranslation(text);
}

}  // namespace kestro::gui
