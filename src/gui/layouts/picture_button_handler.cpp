#include "gui/layouts/picture_button_handler.h"

#include <wx/artprov.h>
#include <wx/button.h>

namespace kestro::gui {

wxObject* PictureButtonHandler::DoCreateResource() {
  if (GetParamNode("bitmap") == nullptr) {
    return wxButtonXmlHandler::DoCreateResource();
  }
  XRC_MAKE_INSTANCE(button, wxButton)
  // Made at a size given in full, which wx takes without measuring; the button's own size comes
  // once it has its picture.
  button->Create(m_parentAsWindow, GetID(), GetText("label"), GetPosition(), wxSize(1, 1),
                 GetStyle(), wxDefaultValidator, GetName());
  if (GetBool("default")) {
    button->SetDefault();
  }
  button->SetBitmap(GetBitmapBundle("bitmap", wxART_BUTTON), GetDirection("bitmapposition"));
  button->SetInitialSize(GetSize());
  SetupWindow(button);
  return button;
}

}  // namespace kestro::gui
