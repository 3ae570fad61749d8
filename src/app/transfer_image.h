#pragma once

#include "app/settings_pages.h"
#include "interfaces/status_line.h"
#include "settings/settings_image.h"

namespace kestro {

// Puts every field of the image on the pages and the firmware line into the status line.
void showImage(const SettingsImage& image, SettingsPages& pages, StatusLine& statusLine);

// Collects the pages back into the image; the bytes without a control stay as they are.
void collectImage(SettingsImage& image, SettingsPages& pages);

}  // namespace kestro
