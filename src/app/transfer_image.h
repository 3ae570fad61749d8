#pragma once

#include "app/settings_pages.h"
#include "app/status_line.h"
#include "settings/settings_image.h"

namespace kestro {

// show == true puts every field of the image on the pages and the firmware line into the status
// line; show == false collects the pages back into the image.
void TransferImage(SettingsImage& image, SettingsPages& pages, StatusLine& statusLine, bool show);

}  // namespace kestro
