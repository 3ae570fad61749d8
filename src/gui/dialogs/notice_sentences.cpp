/*
 * Turns what a load or a save found into translated sentences for the user, and holds no state.
 * One unshown value becomes a full sentence, built from its setting's title and from its held and
 * written values put into words; any other number is only counted. The save sentences stand apart
 * and need nothing from that path.
 */
#include "gui/dialogs/notice_sentences.h"

#include <wx/intl.h>

#include "files/file_access.h"
#include "gui/dialogs/setting_titles.h"
#include "gui/language/value_words.h"

namespace kestro::gui {
namespace {

wxString fromUtf8(const std::string& text) {
  // The length goes along, so a zero byte inside the text does not end it early. Bytes that are
  // not valid UTF-8 give an empty string.
  return wxString::FromUTF8(text.data(), text.size());
}

// One sentence for a value of the file the window cannot show.
wxString unshownSentence(const UnshownValue& value) {
  const wxString title = settingTitle(*value.key);
  // Both values as the window speaks of them: what the file holds is a number no control has or
  // a date and time, what Generate writes a choice's own word.
  const wxString held = valueInWords(*value.key, value.held);
  const wxString written = valueInWords(*value.key, value.written);
  // Each kind but optionGroup returns its own sentence; optionGroup leaves the switch for the one
  // after it. A kind added without a case would get that wording too.
  switch (value.key->kind) {
    case KeyKind::list:
      return wxString::Format(_("%s: the file holds %s; the list keeps %s, which Generate will "
                                "write."),
                              title, held, written);
    case KeyKind::slider:
      return wxString::Format(_("%s: the file holds %s, outside the slider's range; Generate "
                                "will write %s."),
                              title, held, written);
    case KeyKind::clock:
      return wxString::Format(_("%s: the file holds %s, which the pickers cannot show; Generate "
                                "will write %s."),
                              title, held, written);
    case KeyKind::optionGroup:
      break;
  }
  return wxString::Format(_("%s: the file holds %s, which no choice shows; Generate will write "
                            "%s."),
                          title, held, written);
}

}  // namespace

wxString unshownNotice(const std::vector<UnshownValue>& unshown) {
  // An empty list is not caught here: it takes the counted sentence, with 0.
  if (unshown.size() == 1) {
    return unshownSentence(unshown.front());
  }
  // The size is used twice: as unsigned it picks the language's plural form, and as size_t it
  // fills %zu. With 3 values the English text starts "3 values in this file".
  return wxString::Format(wxPLURAL("%zu value in this file has no control; Generate will "
                                   "write the value shown.",
                                   "%zu values in this file have no control; Generate will "
                                   "write the values shown.",
                                   static_cast<unsigned>(unshown.size())),
                          unshown.size());
}

wxString keptCopyNotice(const std::filesystem::path& keptCopy) {
  return wxString::Format(_("Saved and verified. The file it replaced is kept as %s"),
                          fromUtf8(displayPath(keptCopy)));
}

wxString verifiedNotice() {
  return _("Saved and verified.");
}

}  // namespace kestro::gui
