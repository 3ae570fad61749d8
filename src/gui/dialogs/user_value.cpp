#include "gui/dialogs/user_value.h"

#include <wx/datetime.h>
#include <wx/intl.h>
#include <wx/uilocale.h>

namespace kestro::gui {
namespace {

wxString fromUtf8(const std::string& text) {
  return wxString::FromUTF8(text.data(), text.size());
}

}  // namespace

wxString userValue(const SettingKey& key, const std::string& text) {
  const wxString value = fromUtf8(text);
  if (key.kind == KeyKind::clock) {
    wxDateTime moment;
    wxString::const_iterator end;
    if (moment.ParseFormat(value, "%Y-%m-%dT%H:%M:%S", &end) && end == value.end()) {
      // The date picker shows the locale's short date with the century, the time picker the
      // locale's time.
      wxString date = wxUILocale::GetCurrent().GetInfo(wxLOCALE_SHORT_DATE_FMT);
      date.Replace("%y", "%Y");
      return moment.Format(date.empty() ? "%x" : date) + " " + moment.FormatTime();
    }
    return value;
  }
  if (value.StartsWith("#")) {
    // Translators: %s is a number the file holds where the camera expects one of its choices.
    return wxString::Format(_("code %s, none of the choices"), value.Mid(1));
  }
  return value;
}

}  // namespace kestro::gui
