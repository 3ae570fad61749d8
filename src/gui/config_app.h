#pragma once

#include <wx/app.h>

#include <filesystem>
#include <optional>

#include "gui/font_configuration.h"

namespace kestro::gui {

// Runs the main dialog once and ends the program when it closes. Nothing is saved or asked.
class ConfigApp : public wxApp {
 public:
  // `startFile`: a settings file to load, as "Load" does, once the window is up.
  explicit ConfigApp(std::optional<std::filesystem::path> startFile = std::nullopt);

  // Starts the toolkit, then loads the font configuration beside the window's building.
  bool Initialize(int& argumentCount, wxChar** arguments) override;
  bool OnInit() override;
  // The exit status is 0 however the dialog was closed.
  int OnRun() override;
  // The toolkit's own direction (see layout_direction.h).
  wxLayoutDirection GetLayoutDirection() const override;

 private:
  std::optional<std::filesystem::path> startFile_;
  // Started only once the toolkit has started: the toolkit sets environment variables as it
  // starts, and the loader reads them, which no two threads may do at the same time.
  std::optional<FontConfigurationPreload> fonts_;
};

}  // namespace kestro::gui
