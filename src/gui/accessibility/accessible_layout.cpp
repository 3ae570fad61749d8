#include "gui/accessibility/accessible_layout.h"

#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/translation.h>

#include <array>
#include <string_view>
#include <vector>

#include "gui/accessibility/accessible_names.h"
#include "gui/accessibility/reading_order.h"
#include "gui/controls/control_by_id.h"
#include "gui/controls/control_ids.h"
#include "gui/language/label_contexts.h"
#include "pages/advanced_sliders.h"

namespace kestro::gui {
namespace {

enum class Reads {
  name,           // the name
  nameWithParts,  // the name, on each window the control is built of that has none inside
  liveStatus,     // a status line, its changes announced
  positionTexts   // a slider, each position read as its text
};

struct NamedControl {
  std::string_view layout;
  int id;
  const char* name;
  Reads reads;
  AdvancedSlider slider = {};  // which slider, for Reads::positionTexts
};

// Controls whose own texts do not say what they are. Radio buttons are not here: their texts and
// their boxes say it (describeRadioGroups).
// clang-format off
const std::array<NamedControl, 13> namedControls{{
    // layout         id                                     name              reads as              slider
    {"main_dialog",   main_dialog_ids::tabControl,           wxTRANSLATE("Settings"),       Reads::name},
    {"main_dialog",   main_dialog_ids::statusLine,           wxTRANSLATE("Status"),         Reads::liveStatus},
    {"main_dialog",   main_dialog_ids::logo,                 wxTRANSLATE("KESTRO-HD logo"), Reads::name},
    // The arrows of Undo and Redo, which show no words.
    {"main_dialog",   main_dialog_ids::undoButton,           wxTRANSLATE("Undo"),           Reads::name},
    {"main_dialog",   main_dialog_ids::redoButton,           wxTRANSLATE("Redo"),           Reads::name},
    {"general_page",  general_page_ids::datePicker,          wxTRANSLATE("Date"),           Reads::nameWithParts},
    {"general_page",  general_page_ids::timePicker,          wxTRANSLATE("Time"),           Reads::nameWithParts},
    {"advanced_page", advanced_page_ids::sharpnessSlider,    wxTRANSLATE("Sharpness"),      Reads::positionTexts, AdvancedSlider::sharpness},
    {"advanced_page", advanced_page_ids::exposureSlider,     wxTRANSLATE("Exposure"),       Reads::positionTexts, AdvancedSlider::exposure},
    {"advanced_page", advanced_page_ids::contrastSlider,     wxTRANSLATE("Contrast"),       Reads::positionTexts, AdvancedSlider::contrast},
    {"advanced_page", advanced_page_ids::saturationSlider,   wxTRANSLATE("Saturation"),     Reads::positionTexts, AdvancedSlider::saturation},
    {"advanced_page", advanced_page_ids::colorOptionSlider,  wxTRANSLATE("Color Option"),   Reads::positionTexts, AdvancedSlider::colorOption},
    {"advanced_page", advanced_page_ids::whiteBalanceSlider, wxTRANSLATE("White Balance"),  Reads::positionTexts, AdvancedSlider::whiteBalance},
}};
// clang-format on

// A picker is built of a text field and arrows or a button, each a window of its own that takes
// the keyboard; each is read by the picker's name. The windows that only hold them stay unnamed,
// so that a reader passes them by instead of reading the name twice ("Time panel, Time text").
// The date picker's field is selected whole as it takes the keyboard, which a reader must be
// helped to read; the time picker's selects one part of the time a moment later by itself.
void nameWithParts(wxWindow& control, const wxString& name, bool wholeFieldSelected) {
  auto* field = dynamic_cast<wxTextCtrl*>(&control);
  if (field != nullptr && wholeFieldSelected) {
    setPickerField(*field, name);
  } else if (field != nullptr) {
    setPartSelectingField(*field, name);
  } else if (control.GetChildren().empty()) {
    setAccessibleName(control, name);
  }
  for (wxWindow* part : control.GetChildren()) {
    nameWithParts(*part, name, wholeFieldSelected);
  }
}

void describe(wxWindow& root, const NamedControl& named) {
  const wxString name = wxGetTranslation(named.name);
  switch (named.reads) {
    case Reads::name:
      setAccessibleName(controlById<wxWindow>(root, named.id), name);
      return;
    case Reads::nameWithParts: {
      auto& picker = controlById<wxWindow>(root, named.id);
      nameWithParts(picker, name, dynamic_cast<wxDatePickerCtrl*>(&picker) != nullptr);
      return;
    }
    case Reads::liveStatus:
      setLiveStatus(controlById<wxTextCtrl>(root, named.id), name);
      return;
    case Reads::positionTexts: {
      std::vector<wxString> texts;
      for (const std::string_view text : sliderRow(named.slider).positionLabels) {
        texts.push_back(positionText(named.slider, text));
      }
      setSliderTexts(controlById<wxSlider>(root, named.id), name, texts);
      return;
    }
  }
}

// Every group ends in a hidden button that only lets the program show no choice: it takes no
// focus and is no member of the group a reader counts.
void describeRadioGroups(wxWindow& root) {
  for (wxWindow* child : root.GetChildren()) {
    auto* first = dynamic_cast<wxRadioButton*>(child);
    if (first == nullptr || first->GetFirstInGroup() != first) {
      continue;
    }
    std::vector<wxRadioButton*> choices;
    for (wxRadioButton* button = first; button != nullptr; button = button->GetNextInGroup()) {
      if (button->IsShown()) {
        choices.push_back(button);
      } else {
        button->DisableFocusFromKeyboard();
        button->SetCanFocus(false);
        hideFromReaders(*button);
      }
    }
    if (choices.empty()) {
      continue;
    }
    if (wxStaticBox* box = boxAround(root, *choices.front())) {
      setRadioGroup(*box, choices);
    }
  }
}

// A drop-down list is called what its box says.
void describeLists(wxWindow& root) {
  for (wxWindow* child : root.GetChildren()) {
    auto* list = dynamic_cast<wxChoice*>(child);
    if (list == nullptr) {
      continue;
    }
    if (wxStaticBox* box = boxAround(root, *list)) {
      setListLabel(*list, *box);
    }
  }
}

}  // namespace

void describeForReaders(wxWindow& root, std::string_view layout) {
  for (const NamedControl& named : namedControls) {
    if (named.layout == layout) {
      describe(root, named);
    }
  }
  describeRadioGroups(root);
  describeLists(root);
}

}  // namespace kestro::gui
