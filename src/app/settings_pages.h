#pragma once

#include "pages/adv_set_dlg.h"
#include "pages/movie_set.h"
#include "pages/photo_set.h"
#include "pages/system_set.h"

namespace kestro {

// The five pages, in tab order. The main dialog owns them; the transfer and start-up reach them
// through this.
struct SettingsPages {
  CSystemSet& general;
  CMovieSetFHD& video1080;
  CMovieSet& video720;
  CPhotoSet& photo;
  CAdvSetDlg& advanced;
};

}  // namespace kestro
