#pragma once

#include <wx/app.h>

#include <filesystem>
#include <optional>

namespace kestro::gui {

// Runs the main dialog once and ends the program when it closes. Nothing is saved or asked.
class ConfigApp : public wxApp {
 public:
  // `startFile`: a settings file to load, as "Load" does, once the window is up.
  explicit ConfigApp(std::optional<std::filesystem::path> startFile = std::nullopt);

  bool OnInit() override;
  // The exit status is 0 however the dialog was closed.
  int OnRun() override;
  // The toolkit's own direction (see layout_direction.h).
  wxLayoutDirection GetLayoutDirection() const override;

 private:
  std::optional<std::filesystem::path> startFile_;
};

}  // namespace kestro::gui
