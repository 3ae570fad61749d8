/*
 * Builds a modal question with a warning icon, a headline and a detail text above two buttons, and
 * turns the way it was closed into a bool. The detail text counts the user's edits and, when the
 * tabs mark more than those, adds a paragraph for the rest. Nothing is discarded here: the caller
 * acts on the answer.
 */
#include "gui/dialogs/discard_dialog.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace kestro::gui {

bool askDiscardEdits(wxWindow& parent, int editCount, int markCount) {
  wxDialog dialog(&parent, wxID_ANY, _("Discard changes?"));
  dialog.SetName("discard changes");
  // wxPLURAL picks the form by an unsigned count, while %d takes the signed one, so both are kept.
  const auto edits = static_cast<unsigned>(editCount);
  wxString detail = wxString::Format(
      wxPLURAL("You changed %d setting since the file was loaded, and it is not written yet.",
               "You changed %d settings since the file was loaded, and they are not written yet.",
               edits),
      editCount);
  // With 2 edits and 5 marks this adds a paragraph about 3 more; with equal counts it is left out.
  if (markCount > editCount) {
    const auto others = static_cast<unsigned>(markCount - editCount);
    detail += "\n\n" + wxString::Format(wxPLURAL("The tabs mark %d more: a value of the file that "
                                                 "no control shows, which Generate will write "
                                                 "as shown.",
                                                 "The tabs mark %d more: values of the file that "
                                                 "no control shows, which Generate will write "
                                                 "as shown.",
                                                 others),
                                        markCount - editCount);
  }
  const int gap = dialog.FromDIP(12);
  auto* column = new wxBoxSizer(wxVERTICAL);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticBitmap(
               &dialog, wxID_ANY,
               wxArtProvider::GetBitmapBundle(wxART_WARNING, wxART_MESSAGE_BOX, wxSize(48, 48))),
           wxSizerFlags().Top().Border(wxRIGHT, gap));
  auto* texts = new wxBoxSizer(wxVERTICAL);
  auto* headline = new wxStaticText(&dialog, wxID_ANY,
                                    wxPLURAL("Discard the change?", "Discard the changes?", edits));
  headline->SetFont(headline->GetFont().Bold().Larger());
  texts->Add(headline, wxSizerFlags().Border(wxBOTTOM, gap / 2));
  auto* text = new wxStaticText(&dialog, wxID_ANY, detail);
  // Wrapped where words are parted by spaces. A script that does not part them (Japanese,
  // Chinese) would break only beside a number, leaving it alone at a line's end: such a text keeps
  // its own lines.
  const int width = dialog.FromDIP(360);
  text->Wrap(width);
  // Wrap puts line breaks into the label itself, so setting the label again is what takes them
  // out.
  if (text->GetBestSize().x > width) {
    text->SetLabel(detail);
  }
  texts->Add(text);
  row->Add(texts, wxSizerFlags(1));
  column->Add(row, wxSizerFlags().Border(wxALL, gap));
  auto* discard = new wxButton(&dialog, wxID_ANY, _("&Discard"));
  auto* cancel = new wxButton(&dialog, wxID_CANCEL, _("Cancel"));
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(discard, wxSizerFlags().Border(wxRIGHT, dialog.FromDIP(6)));
  buttons->Add(cancel);
  column->Add(buttons, wxSizerFlags().Right().Border(wxLEFT | wxRIGHT | wxBOTTOM, gap));
  dialog.SetSizerAndFit(column);
  // A button with wxID_ANY does not close a dialog by itself, as one with wxID_CANCEL does, so
  // Discard ends it here.
  discard->Bind(wxEVT_BUTTON, [&dialog](wxCommandEvent&) { dialog.EndModal(wxID_YES); });
  dialog.SetEscapeId(wxID_CANCEL);
  // Enter and the first keyboard focus both go to Cancel, so a stray key press keeps the edits.
  cancel->SetDefault();
  cancel->SetFocus();
  dialog.CentreOnParent();
  // Any result other than wxID_YES counts as a refusal.
  return dialog.ShowModal() == wxID_YES;
}

}  // namespace kestro::gui
