#pragma once

#include <wx/string.h>

#include <filesystem>

namespace kestro::gui {

// What the file dialogs' filters show and match: *.bin settings files and *.json profiles, then
// all files. Each port matches a name's case in its own way.
wxString settingsWildcard();
wxString profileWildcard();

// A path as the toolkit's text, as the file system names it. pathFromText (file_dialogs_wx.h) is
// the way back; both are served by each port's file.
wxString toText(const std::filesystem::path& path);

}  // namespace kestro::gui
