#include "gui/dialogs/notice_sentences.h"

#include <wx/intl.h>

#include "files/file_access.h"
#include "gui/dialogs/setting_titles.h"
#include "gui/language/value_words.h"

namespace kestro::gui {
namespace {

wxString fromUtf8(const std::string& text) {
  return wxString::FromUTF8(text.data(), text.size());
}

// One sentence for a value of the file the window cannot show.
wxString unshownSentence(const UnshownValue& value) {
  const wxString title = settingTitle(*value.key);
  const wxString held = fromUtf8(value.held);
  // The value Generate writes in the words its control shows; the file's own is a number or a
  // date and time that no control can show.
  const wxString written = valueInWords(*value.key, value.written);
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
  wxString text;
  for (const UnshownValue& value : unshown) {
    text += (text.empty() ? "" : "\n") + unshownSentence(value);
  }
  return text;
}

wxString keptCopyNotice(const std::filesystem::path& keptCopy) {
  return wxString::Format(_("Saved. The file it replaced is kept as %s"),
                          fromUtf8(displayPath(keptCopy)));
}

}  // namespace kestro::gui
