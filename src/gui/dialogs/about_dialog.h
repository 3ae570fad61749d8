#pragma once

#include <wx/generic/aboutdlgg.h>

namespace kestro::gui {

// The About box, wx's own about dialog: the icon, the name and version, the tagline, the
// copyright and the licence, with a button that closes it, as do Esc and the close box.
class AboutDialog : public wxGenericAboutDialog {
 public:
  explicit AboutDialog(wxWindow* parent);

 protected:
  void DoAddCustomControls() override;
};

}  // namespace kestro::gui
