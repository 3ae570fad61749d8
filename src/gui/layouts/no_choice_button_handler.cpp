/*
 * Builds a layout's radio button, leaving shown ones to wx's handler and creating hidden ones
 * here.
 */
#include "gui/layouts/no_choice_button_handler.h"

#include <wx/radiobut.h>

namespace kestro::gui {

wxObject* NoChoiceButtonHandler::DoCreateResource() {
  if (!GetBool("hidden")) {
    return wxRadioButtonXmlHandler::DoCreateResource();
  }
  XRC_MAKE_INSTANCE(button, wxRadioButton)
  button->Create(m_parentAsWindow, GetID(), GetText("label"), GetPosition(), wxSize(1, 1),
                 GetStyle(), wxDefaultValidator, GetName());
  button->SetValue(GetBool("value"));
  // Applies the common window attributes, `hidden` among them, which hides the button.
  SetupWindow(button);
  return button;
}

}  // namespace kestro::gui
