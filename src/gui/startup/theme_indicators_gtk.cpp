#include <gtk/gtk.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "gui/startup/theme_indicators.h"

// GTK's default theme, Adwaita, draws the tick of a check box and the bullet of a chosen radio
// button from symbolic SVG images. The first of them to be drawn loads an SVG renderer, which
// cost about 8 MiB and a third of what the program did beyond a bare dialog before its window
// showed. The theme also ships each image pre-rendered, as a symbolic PNG that is recoloured the
// same way and draws the same pixels at scale 1; it lists it after the SVG, yet loads both. So
// where every monitor is at scale 1 the PNG alone is named here; on a high-density screen the PNG
// would be drawn blurred, and the theme is left as it is. Any other theme is left alone, and so
// are rules of the user's own, which have a higher priority.

namespace kestro::gui {
namespace {

constexpr std::string_view assets = "resource:///org/gtk/libgtk/theme/Adwaita/assets/";

// Each rule of the theme that names an image, with the image it names.
struct ThemeImageRule {
  std::string_view selector;
  std::string_view image;
};
constexpr ThemeImageRule imageRules[] = {
    {"check:checked", "check-symbolic"},
    {"check:indeterminate", "dash-symbolic"},
    {"radio:checked", "bullet-symbolic"},
    {"radio:indeterminate", "dash-symbolic"},
};

bool themeIsAdwaita() {
  // GTK_THEME overrides the setting; both may name a variant after a colon.
  const char* forced = std::getenv("GTK_THEME");
  gchar* setting = nullptr;
  if (forced == nullptr) {
    g_object_get(gtk_settings_get_default(), "gtk-theme-name", &setting, nullptr);
  }
  const std::string_view name = forced != nullptr ? forced : (setting != nullptr ? setting : "");
  const bool adwaita = name == "Adwaita" || name == "Adwaita-dark" || name.starts_with("Adwaita:");
  g_free(setting);
  return adwaita;
}

bool everyMonitorAtScaleOne() {
  GdkDisplay* display = gdk_display_get_default();
  for (int monitor = 0; monitor < gdk_display_get_n_monitors(display); ++monitor) {
    if (gdk_monitor_get_scale_factor(gdk_display_get_monitor(display, monitor)) != 1) {
      return false;
    }
  }
  return true;
}

// The PNGs are found where this GTK keeps them, or the theme's own rules stay in force.
bool prerenderedImagesPresent() {
  for (const ThemeImageRule& rule : imageRules) {
    const std::string path = std::string(assets.substr(std::string_view("resource://").size())) +
                             std::string(rule.image) + ".symbolic.png";
    if (!g_resources_get_info(path.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr, nullptr,
                              nullptr)) {
      return false;
    }
  }
  return true;
}

std::string cheaperRules() {
  std::string css;
  for (const ThemeImageRule& rule : imageRules) {
    const std::string url = std::string(assets) + std::string(rule.image);
    css += std::string(rule.selector) + " { -gtk-icon-source: -gtk-recolor(url(\"" + url +
           ".symbolic.png\")); }\n";
  }
  return css;
}

// The rules follow the theme: a switch of theme while the window is open adds or removes them.
void followTheme(GtkCssProvider* rules) {
  GdkScreen* screen = gdk_screen_get_default();
  gtk_style_context_remove_provider_for_screen(screen, GTK_STYLE_PROVIDER(rules));
  if (themeIsAdwaita() && everyMonitorAtScaleOne()) {
    // GTK gives the theme the settings' priority; the user's own style sheet stays above this.
    gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(rules),
                                              GTK_STYLE_PROVIDER_PRIORITY_SETTINGS + 1);
  }
}

}  // namespace

void drawIndicatorsCheaply() {
  if (gdk_screen_get_default() == nullptr || !prerenderedImagesPresent()) {
    return;
  }
  // Kept for the life of the program, as the screen keeps it.
  GtkCssProvider* rules = gtk_css_provider_new();
  const std::string css = cheaperRules();
  if (!gtk_css_provider_load_from_data(rules, css.c_str(), static_cast<gssize>(css.size()),
                                       nullptr)) {
    g_object_unref(rules);
    return;
  }
  followTheme(rules);
  g_signal_connect_swapped(gtk_settings_get_default(), "notify::gtk-theme-name",
                           G_CALLBACK(+[](GtkCssProvider* provider) { followTheme(provider); }),
                           rules);
}

}  // namespace kestro::gui
