#include <wx/access.h>

#include <optional>
#include <utility>
#include <vector>

#include "gui/accessibility/accessible_names.h"

// On Windows wx serves each window's accessible object itself (MSAA, which UI Automation reads
// too). A control given one of these answers what is set here, and leaves every other question
// to the system's own answer for the native control.

namespace kestro::gui {
namespace {

class ReadAs : public wxAccessible {
 public:
  explicit ReadAs(wxWindow* control) : wxAccessible(control) {}

  wxAccStatus GetName(int childId, wxString* text) override {
    if (childId != wxACC_SELF || !name) {
      return wxACC_NOT_IMPLEMENTED;
    }
    *text = *name;
    return wxACC_OK;
  }

  wxAccStatus GetRole(int childId, wxAccRole* answer) override {
    if (childId != wxACC_SELF || !role) {
      return wxACC_NOT_IMPLEMENTED;
    }
    *answer = *role;
    return wxACC_OK;
  }

  wxAccStatus GetDescription(int childId, wxString* text) override {
    if (childId != wxACC_SELF || !description) {
      return wxACC_NOT_IMPLEMENTED;
    }
    *text = *description;
    return wxACC_OK;
  }

  wxAccStatus GetValue(int childId, wxString* text) override {
    const auto* slider = dynamic_cast<const wxSlider*>(GetWindow());
    if (childId != wxACC_SELF || slider == nullptr || valueTexts.empty()) {
      return wxACC_NOT_IMPLEMENTED;
    }
    const int position = slider->GetValue() - slider->GetMin();
    if (position < 0 || static_cast<size_t>(position) >= valueTexts.size()) {
      return wxACC_NOT_IMPLEMENTED;
    }
    *text = valueTexts[static_cast<size_t>(position)];
    return wxACC_OK;
  }

  std::optional<wxString> name;
  std::optional<wxAccRole> role;
  std::optional<wxString> description;
  std::vector<wxString> valueTexts;
};

// The window owns its accessible object and deletes it with itself.
ReadAs& readAs(wxWindow& control) {
  if (auto* existing = dynamic_cast<ReadAs*>(control.GetAccessible())) {
    return *existing;
  }
  auto* created = new ReadAs(&control);
  control.SetAccessible(created);
  return *created;
}

}  // namespace

void setAccessibleName(wxWindow& control, const wxString& name) {
  readAs(control).name = name;
}

void setListLabel(wxChoice& list, wxStaticBox& box) {
  readAs(list).name = box.GetLabel();
}

// MSAA has no relation from a control to its label, so each button's name carries its group.
// Nor has it a place in a group: the system counts none for these buttons, whose siblings are all
// of a page's controls, so each button's description says where it stands in its own group, in
// the order the user sees, as readers speak it ("4 of 5").
void setRadioGroup(wxStaticBox& box, const std::vector<wxRadioButton*>& choices) {
  for (size_t index = 0; index < choices.size(); ++index) {
    ReadAs& reading = readAs(*choices[index]);
    reading.name = box.GetLabel() + " " + choices[index]->GetLabel();
    reading.description = wxString::Format("%zu of %zu", index + 1, choices.size());
  }
}

// A hidden native control is reported invisible by the system, and readers pass it by.
void hideFromReaders(wxRadioButton&) {}

// A static picture with no name is a graphic that readers pass by.
void hideFromReaders(wxStaticBitmap&) {}

void setSliderTexts(wxSlider& slider, const wxString& name, std::vector<wxString> valueTexts) {
  ReadAs& reading = readAs(slider);
  reading.name = name;
  reading.valueTexts = std::move(valueTexts);
}

void setPickerField(wxTextCtrl& field, const wxString& name) {
  setAccessibleName(field, name);
}

void setPartSelectingField(wxTextCtrl& field, const wxString& name) {
  setAccessibleName(field, name);
}

void keepTitleReadingAs(wxWindow& title, const wxString& text) {
  setAccessibleName(title, text);
}

// The system reports every change of an edit control's text as a change of its value, which
// readers announce for a status bar.
void setLiveStatus(wxTextCtrl& line, const wxString& name) {
  ReadAs& reading = readAs(line);
  reading.name = name;
  reading.role = wxROLE_SYSTEM_STATUSBAR;
}

// Readers announce a name change of the object they are told about.
void announceAs(wxWindow& control, const wxString& text) {
  readAs(control).name = text;
  wxAccessible::NotifyEvent(wxACC_EVENT_OBJECT_NAMECHANGE, &control, wxOBJID_CLIENT, wxACC_SELF);
}

}  // namespace kestro::gui
