#include "gui/dialogs/discard_dialog.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace kestro::gui {

bool askDiscardEdits(wxWindow& parent, int editCount) {
  wxDialog dialog(&parent, wxID_ANY, _("Discard changes?"));
  dialog.SetName("discard changes");
  auto* column = new wxBoxSizer(wxVERTICAL);
  auto* text = new wxStaticText(
      &dialog, wxID_ANY,
      wxString::Format(
          wxPLURAL("%d setting has been changed and not written. Discard the change?",
                   "%d settings have been changed and not written. Discard the changes?",
                   static_cast<unsigned>(editCount)),
          editCount));
  text->Wrap(dialog.FromDIP(360));
  column->Add(text, wxSizerFlags().Border(wxALL, dialog.FromDIP(12)));
  auto* discard = new wxButton(&dialog, wxID_ANY, _("&Discard"));
  auto* cancel = new wxButton(&dialog, wxID_CANCEL, _("Cancel"));
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(discard, wxSizerFlags().Border(wxRIGHT, dialog.FromDIP(8)));
  buttons->Add(cancel);
  column->Add(buttons, wxSizerFlags().Right().Border(wxALL, dialog.FromDIP(8)));
  dialog.SetSizerAndFit(column);
  discard->Bind(wxEVT_BUTTON, [&dialog](wxCommandEvent&) { dialog.EndModal(wxID_YES); });
  dialog.SetEscapeId(wxID_CANCEL);
  cancel->SetDefault();
  cancel->SetFocus();
  dialog.CentreOnParent();
  return dialog.ShowModal() == wxID_YES;
}

}  // namespace kestro::gui
