#include "gui/language/value_words.h"

#include <wx/datetime.h>
#include <wx/intl.h>
#include <wx/uilocale.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

#include "gui/language/label_contexts.h"
#include "settings/camera_clock.h"

namespace kestro::gui {
namespace {

wxString fromUtf8(std::string_view text) {
  return wxString::FromUTF8(text.data(), text.size());
}

// The clock as `clockText` writes it; nothing when `value` is not of that form.
std::optional<CameraClock> clockOf(std::string_view value) {
  const std::string text(value);
  CameraClock clock{};
  int end = 0;
  if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d%n", &clock.year, &clock.month, &clock.day,
                  &clock.hour, &clock.minute, &clock.second, &end) != 6 ||
      static_cast<std::size_t>(end) != text.size()) {
    return std::nullopt;
  }
  return clock;
}

// A clock that the camera cannot hold, which the pickers cannot show either, is said to be no
// date, with the file's numbers after it.
wxString clockInWords(std::string_view value) {
  const std::optional<CameraClock> clock = clockOf(value);
  const std::optional<std::time_t> instant =
      clock && isValidClock(*clock) ? shownInstant(*clock) : std::nullopt;
  if (!instant) {
    // Translators: said of the camera's clock when it holds no date at all; %s is the numbers
    // the file holds, year first, as in 2015-05-15T12:00:00.
    return wxString::Format(_("No valid date (the file holds %s)"), fromUtf8(value));
  }
  return momentInWords(wxDateTime(*instant));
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
    return clockInWords(value);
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
  if (key.kind == KeyKind::slider) {
    return positionText(key.slider, value);
  }
  if (key.kind == KeyKind::list) {
    return listItemText(value);
  }
  return wxGetTranslation(fromUtf8(value));
}

}  // namespace kestro::gui
