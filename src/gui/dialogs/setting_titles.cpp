/*
 * Finds the translated title of a setting by searching a table for its full key name, and falls
 * back to the name itself.
 */
#include "gui/dialogs/setting_titles.h"

#include <wx/intl.h>

#include <array>
#include <string_view>
#include <utility>

namespace kestro::gui {

// The table is local and not static, so each call looks the titles up again in the language then
// in use; a static one would keep those of the first call. Its size is written out: an entry more
// than 35 does not compile, while one fewer leaves an empty pair at the end that only an empty
// name would match. A new setting therefore needs both its line and a higher count.
wxString settingTitle(const SettingKey& key) {
  // clang-format off
  const std::array<std::pair<std::string_view, wxString>, 35> titles{{
      {"general.language",                _("Language")},
      {"general.clock",                   _("Date Setting")},
      {"general.video_type",              _("Video Type")},
      {"general.image_flip",              _("Image Flip")},
      {"general.light_frequency",         _("Light Frequency")},
      {"general.tv_mode",                 _("TV Mode")},
      {"general.power_on_auto_recording", _("Power On Auto Recording")},
      {"general.auto_power_off",          _("Auto Power Off")},
      {"general.date_format",             _("Date Format")},
      {"video1080.movie_quality",         _("1080P Movie Quality")},
      {"video1080.loop_recording",        _("1080P Loop Recording")},
      {"video1080.movie_cycle",           _("1080P Movie Cycle")},
      {"video1080.movie_wdr",             _("1080P Movie WDR")},
      {"video1080.audio",                 _("1080P Audio")},
      {"video1080.date_stamp",            _("1080P Date Stamp")},
      {"video1080.time_lapse",            _("1080P Time Lapse")},
      {"video720.frame_rate",             _("720P Frame Rate")},
      {"video720.movie_quality",          _("720P Movie Quality")},
      {"video720.loop_recording",         _("720P Loop Recording")},
      {"video720.movie_cycle",            _("720P Movie Cycle")},
      {"video720.movie_wdr",              _("720P Movie WDR")},
      {"video720.audio",                  _("720P Audio")},
      {"video720.date_stamp",             _("720P Date Stamp")},
      {"video720.time_lapse",             _("720P Time Lapse")},
      {"photo.photo_size",                _("Photo Size")},
      {"photo.photo_quality",             _("Photo Quality")},
      {"photo.photo_stamp",               _("Photo Stamp")},
      {"photo.self_timer",                _("Self Timer")},
      {"photo.continue_shot",             _("Continue Shot")},
      {"advanced.sharpness",              _("Sharpness")},
      {"advanced.exposure",               _("Exposure")},
      {"advanced.contrast",               _("Contrast")},
      {"advanced.saturation",             _("Saturation")},
      {"advanced.color_option",           _("Color Option")},
      {"advanced.white_balance",          _("White Balance")},
  }};
  // clang-format on
  for (const auto& [name, title] : titles) {
    // The whole name must match, group and case included: "video720.audio" gives "720P Audio", but
    // "audio" alone finds nothing. No name stands twice in the table, so the order of its lines
    // does not matter.
    if (name == key.name) {
      return title;
    }
  }
  // A key without a line in the table still gets a title, its raw name untranslated, so a
  // forgotten entry shows up as something like "group.name" in the sentences built from it.
  return wxString::FromUTF8(key.name.data(), key.name.size());
}

}  // namespace kestro::gui
