#include "gui/crede_app.h"

wxIMPLEMENT_APP(kestro::gui::CrededeApp);
