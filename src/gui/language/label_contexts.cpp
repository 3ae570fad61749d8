#include "gui/language/label_contexts.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/translation.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace kestro::gui {
namespace {

// The contexts name what a word describes; translators read them beside the entries.
constexpr const char* quality = "quality";
constexpr const char* times = "times";
constexpr const char* contrast = "contrast";
constexpr const char* color = "color";

struct ContextLabel {
  std::string_view layout;
  int controlId;
  const char* context;
  const char* text;
};

// clang-format off
const std::array<ContextLabel, 12> contextLabels{{
    {"photo_page",     3022, quality, wxTRANSLATE_IN_CONTEXT("quality", "Super")},
    {"photo_page",     3023, quality, wxTRANSLATE_IN_CONTEXT("quality", "Normal")},
    {"photo_page",     3024, quality, wxTRANSLATE_IN_CONTEXT("quality", "Low")},
    {"video1080_page", 1063, quality, wxTRANSLATE_IN_CONTEXT("quality", "Super")},
    {"video1080_page", 1064, quality, wxTRANSLATE_IN_CONTEXT("quality", "Normal")},
    {"video1080_page", 1065, quality, wxTRANSLATE_IN_CONTEXT("quality", "Low")},
    {"video720_page",  2017, quality, wxTRANSLATE_IN_CONTEXT("quality", "Super")},
    {"video720_page",  2018, quality, wxTRANSLATE_IN_CONTEXT("quality", "Normal")},
    {"video720_page",  3019, quality, wxTRANSLATE_IN_CONTEXT("quality", "Low")},
    // Auto Power Off, Self Timer, Continue Shot: OFF, then times.
    {"general_page",   1028, times,   wxTRANSLATE_IN_CONTEXT("times", "OFF")},
    {"photo_page",     3029, times,   wxTRANSLATE_IN_CONTEXT("times", "OFF")},
    {"photo_page",     3030, times,   wxTRANSLATE_IN_CONTEXT("times", "OFF")},
}};
// clang-format on

// The sliders whose positions have entries of their own: Contrast's agree with a word of
// another gender than Sharpness and Saturation (fr "Élevé" against "Élevée"), and the Color
// Option's Normal names a colour, not a level.
struct SliderContext {
  AdvancedSlider slider;
  int sliderId;
  const char* context;
};

const std::array<SliderContext, 2> sliderContexts{{
    {AdvancedSlider::contrast, 1052, contrast},
    {AdvancedSlider::colorOption, 1054, color},
}};

struct ContextText {
  const char* context;
  const char* text;
};

// clang-format off
const std::array<ContextText, 7> contextTexts{{
    {contrast, wxTRANSLATE_IN_CONTEXT("contrast", "High")},
    {contrast, wxTRANSLATE_IN_CONTEXT("contrast", "Higher")},
    {contrast, wxTRANSLATE_IN_CONTEXT("contrast", "Normal")},
    {contrast, wxTRANSLATE_IN_CONTEXT("contrast", "Lower")},
    {contrast, wxTRANSLATE_IN_CONTEXT("contrast", "Low")},
    {color,    wxTRANSLATE_IN_CONTEXT("color", "Normal")},
    {times,    wxTRANSLATE_IN_CONTEXT("times", "OFF")},
}};
// clang-format on

wxString fromUtf8(std::string_view text) {
  return wxString::FromUTF8(text.data(), text.size());
}

// `english` from its entry in `context` where the catalogue template has one, else from the
// plain entry.
wxString inContext(const char* context, std::string_view english) {
  const bool marked = std::any_of(contextTexts.begin(), contextTexts.end(), [&](const auto& text) {
    return std::string_view(text.context) == context && english == text.text;
  });
  return marked ? wxGetTranslation(fromUtf8(english), wxString(), context)
                : wxGetTranslation(fromUtf8(english));
}

// Before the page's layout is finished, each slider stands in a row beside a column of its
// position labels, top position first.
void relabelPositions(wxWindow& page, const SliderContext& slider) {
  auto* control = dynamic_cast<wxSlider*>(page.FindWindow(slider.sliderId));
  wxSizer* row = control == nullptr ? nullptr : control->GetContainingSizer();
  if (row == nullptr || row->GetItemCount() != 2 || row->GetItem(1)->GetSizer() == nullptr) {
    return;
  }
  const auto labels = sliderRow(slider.slider).positionLabels;
  const wxSizerItemList& column = row->GetItem(1)->GetSizer()->GetChildren();
  std::size_t position = 0;
  for (const wxSizerItem* item : column) {
    if (position < labels.size() && item->GetWindow() != nullptr) {
      item->GetWindow()->SetLabel(positionText(slider.slider, labels[position]));
    }
    ++position;
  }
}

}  // namespace

void useLabelContexts(wxWindow& page, std::string_view layout) {
  for (const ContextLabel& label : contextLabels) {
    if (label.layout != layout) {
      continue;
    }
    if (auto* button = dynamic_cast<wxRadioButton*>(page.FindWindow(label.controlId))) {
      button->SetLabel(wxGetTranslation(label.text, wxString(), label.context));
    }
  }
  if (layout == "advanced_page") {
    for (const SliderContext& slider : sliderContexts) {
      relabelPositions(page, slider);
    }
  }
}

wxString labelText(int controlId, std::string_view english) {
  for (const ContextLabel& label : contextLabels) {
    if (label.controlId == controlId && english == label.text) {
      return wxGetTranslation(fromUtf8(english), wxString(), label.context);
    }
  }
  return wxGetTranslation(fromUtf8(english));
}

wxString positionText(AdvancedSlider slider, std::string_view english) {
  for (const SliderContext& context : sliderContexts) {
    if (context.slider == slider) {
      return inContext(context.context, english);
    }
  }
  return wxGetTranslation(fromUtf8(english));
}

wxString listItemText(std::string_view english) {
  return inContext(times, english);
}

}  // namespace kestro::gui
