#pragma once

#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/string.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include <vector>

// What the accessibility tree, which screen readers read, says about a control beyond what the
// toolkit says by itself. One file per platform serves these: wx has no accessibility support on
// GTK, where they go to ATK, and on Windows they go through wx's own.

namespace kestro::gui {

// `control` reads as `name`.
void setAccessibleName(wxWindow& control, const wxString& name);

// `choices` are one group of radio buttons, framed by `box`: each is read as the box's label and
// its own, and the group counts exactly these buttons.
void setRadioGroup(wxStaticBox& box, const std::vector<wxRadioButton*>& choices);

// The drop-down list `list`, framed by `box`, reads as the box's label, and so does the button
// inside it that takes the keyboard.
void setListLabel(wxChoice& list, wxStaticBox& box);

// A group's hidden button, which only serves to show no choice, is not read at all.
void hideFromReaders(wxRadioButton& hiddenButton);

// A picture that only repeats what a text beside it says is not read at all.
void hideFromReaders(wxStaticBitmap& decoration);

// The slider reads as `name`, and its position p as `valueTexts[p]`.
void setSliderTexts(wxSlider& slider, const wxString& name, std::vector<wxString> valueTexts);

// A picker's text field reads as `name`, and a reader that meets it with the keyboard says so
// before it reads the field's selected text.
void setPickerField(wxTextCtrl& field, const wxString& name);

// A picker's text field that selects one part of its text by itself as it takes the keyboard (the
// time picker's) reads as `name`, and takes the keyboard without first selecting all of its text.
void setPartSelectingField(wxTextCtrl& field, const wxString& name);

// A title that will show marks beside its text (a box's or a slider's caption) keeps reading as
// `text`, the title without them.
void keepTitleReadingAs(wxWindow& title, const wxString& text);

// The line reads as a status bar named `name`, whose every change of text is announced.
void setLiveStatus(wxTextCtrl& line, const wxString& name);

// `control` now reads as `text`, and readers announce the change without the user going there.
void announceAs(wxWindow& control, const wxString& text);

}  // namespace kestro::gui
