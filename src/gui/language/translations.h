#pragma once

#include <wx/string.h>

#include <string>
#include <string_view>

namespace kestro::gui {

// The window's texts in the user's language: the first of the user's languages that has a
// catalogue, or English as written when English comes first or none has one. Called once before
// any window is built; English loads nothing.
void startTranslations();

// The window's texts in the catalogue of that name ("de", "zh_TW"), or as written for "en". For
// the tests, which build the window in every language in one process.
void useLanguage(const std::string& catalog);

// A text from below the window (the commands' status texts and messages, the lists' items), in
// the user's language when the catalogue has it, otherwise as it is: a message that quotes a
// file name or a system error is shown in English whole rather than half translated.
wxString translated(std::string_view utf8Text);

}  // namespace kestro::gui
