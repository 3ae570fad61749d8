#include "gui/language/value_words.h"

#include <wx/datetime.h>
#include <wx/intl.h>
#include <wx/uilocale.h>

#include <algorithm>

#include "gui/language/label_contexts.h"

namespace kestro::gui {
namespace {

wxString fromUtf8(std::string_view text) {
  return wxString::FromUTF8(text.data(), text.size());
}

// A clock the pickers cannot show stays as the file holds it.
wxString clockInWords(const wxString& value) {
  wxDateTime moment;
  wxString::const_iterator end;
  if (!moment.ParseFormat(value, "%Y-%m-%dT%H:%M:%S", &end) || end != value.end()) {
    return value;
  }
  return momentInWords(moment);
}

}  // namespace

wxString momentInWords(const wxDateTime& moment) {
  // The date picker shows the locale's short date with the century, the time picker the locale's
  // time.
  wxString date = wxUILocale::GetCurrent().GetInfo(wxLOCALE_SHORT_DATE_FMT);
  date.Replace("%y", "%Y");
  return moment.Format(date.empty() ? "%x" : date) + " " + moment.FormatTime();
}

wxString valueInWords(const SettingKey& key, std::string_view value) {
  if (key.kind == KeyKind::clock) {
    return clockInWords(fromUtf8(value));
  }
  if (value.starts_with('#')) {
    // Translators: %s is a number the file holds where the camera expects one of its choices.
    return wxString::Format(_("code %s, none of the choices"), fromUtf8(value.substr(1)));
  }
  if (key.kind == KeyKind::optionGroup) {
    const auto& buttons = key.group->buttons;
    const auto button = std::find_if(buttons.begin(), buttons.end(),
                                     [value](const CodeButton& b) { return b.label == value; });
    if (button != buttons.end()) {
      return labelText(button->controlId, value);
    }
  }
  return wxGetTranslation(fromUtf8(value));
}

}  // namespace kestro::gui
