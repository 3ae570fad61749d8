#include "gui/dialogs/step_words.h"

#include <wx/intl.h>

#include "gui/dialogs/setting_titles.h"
#include "gui/language/value_words.h"

namespace kestro::gui {
namespace {

// `named` takes a setting's title and the value the step set, `counted` how many settings.
wxString stepWords(const std::vector<SettingDifference>& step, const wxString& named,
                   const wxString& counted) {
  if (step.size() == 1) {
    const SettingKey& key = *step.front().key;
    return wxString::Format(named, settingTitle(key), valueInWords(key, step.front().after));
  }
  return wxString::Format(counted, static_cast<int>(step.size()));
}

}  // namespace

wxString undoneWords(const std::vector<SettingDifference>& step) {
  const auto count = static_cast<unsigned>(step.size());
  // Translators: said after an undo: a setting's title, then the value the undone step had
  // given it ("Undone: Image Flip ON").
  return stepWords(
      step, _("Undone: %s %s"),
      wxPLURAL("Undone: a change to %d setting", "Undone: a change to %d settings", count));
}

wxString redoneWords(const std::vector<SettingDifference>& step) {
  const auto count = static_cast<unsigned>(step.size());
  // Translators: said after a redo: a setting's title, then the value it has again
  // ("Redone: Image Flip ON").
  return stepWords(
      step, _("Redone: %s %s"),
      wxPLURAL("Redone: a change to %d setting", "Redone: a change to %d settings", count));
}

}  // namespace kestro::gui
