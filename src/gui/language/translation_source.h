#pragma once

#include <wx/translation.h>

#include <memory>
#include <string>
#include <vector>

namespace kestro::gui {

// The user's languages, best first, as each system states them: the gettext variables on Linux,
// the display languages on Windows.
std::vector<std::string> preferredLanguages();

// Where each system's program finds its catalogues: installed beside it on Linux, inside the
// program itself on Windows.
std::unique_ptr<wxTranslationsLoader> catalogLoader();

}  // namespace kestro::gui
