#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gui_test_support.h"

// The program names the default theme's pre-rendered tick and bullet images in place of the SVG
// ones (the test program starts as the tool does). Drawn side by side with a button that has the
// theme's own rule back, every indicator must come out the same to the pixel.

namespace kestro::test {
namespace {

constexpr const char* assets = "resource:///org/gtk/libgtk/theme/Adwaita/assets/";

enum class Kind { check, radio };
enum class State { checked, mixed };

struct Indicator {
  Kind kind;
  State state;
  const char* selector;  // the theme's rule that draws it
  const char* image;
};

// The theme's own rules, as its style sheet has them: the SVG first, the PNG as a fallback.
std::string themeRule(const Indicator& indicator) {
  const std::string url = std::string(assets) + indicator.image;
  return std::string(indicator.selector) + " { -gtk-icon-source: image(-gtk-recolor(url(\"" + url +
         ".svg\")), -gtk-recolor(url(\"" + url + ".symbolic.png\"))); }";
}

GtkWidget* newButton(const Indicator& indicator) {
  GtkWidget* button = indicator.kind == Kind::check
                          ? gtk_check_button_new_with_label("Label")
                          : gtk_radio_button_new_with_label(nullptr, "Label");
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(button), TRUE);
  gtk_toggle_button_set_inconsistent(GTK_TOGGLE_BUTTON(button), indicator.state == State::mixed);
  return button;
}

// The button's pixels, drawn from a window of its own off screen, with `css` (if any) given to the
// button's indicator at a priority above the program's own rules.
std::vector<std::uint8_t> drawnPixels(const Indicator& indicator, const std::string& css) {
  GtkWidget* window = gtk_offscreen_window_new();
  GtkWidget* button = newButton(indicator);
  gtk_container_add(GTK_CONTAINER(window), button);
  GtkCssProvider* rules = gtk_css_provider_new();
  if (!css.empty()) {
    gtk_css_provider_load_from_data(rules, css.c_str(), -1, nullptr);
    gtk_style_context_add_provider(gtk_widget_get_style_context(button), GTK_STYLE_PROVIDER(rules),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  }
  gtk_widget_show_all(window);
  pumpUntil([window] { return gtk_widget_get_allocated_width(window) > 1; });
  // Drawn here and now, whatever the toolkit's own drawing has got to.
  cairo_surface_t* copy =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, gtk_widget_get_allocated_width(window),
                                 gtk_widget_get_allocated_height(window));
  cairo_t* context = cairo_create(copy);
  gtk_widget_draw(window, context);
  cairo_destroy(context);
  cairo_surface_flush(copy);
  const int height = cairo_image_surface_get_height(copy);
  const unsigned char* data = cairo_image_surface_get_data(copy);
  const auto size = static_cast<std::size_t>(cairo_image_surface_get_stride(copy)) *
                    static_cast<std::size_t>(height);
  std::vector<std::uint8_t> pixels(data, data + size);
  cairo_surface_destroy(copy);
  gtk_widget_destroy(window);
  g_object_unref(rules);
  return pixels;
}

bool themeIsAdwaita() {
  gchar* name = nullptr;
  g_object_get(gtk_settings_get_default(), "gtk-theme-name", &name, nullptr);
  const bool adwaita = name != nullptr && std::string(name) == "Adwaita";
  g_free(name);
  return adwaita;
}

TEST(ThemeIndicators, DrawTheSamePixelsAsTheThemesOwnImages) {
  if (!themeIsAdwaita()) {
    GTEST_SKIP() << "the rules apply to the default theme only";
  }
  // The theme fades a button into its state; each button is compared as it ends up.
  GtkSettings* settings = gtk_settings_get_default();
  gboolean animations = TRUE;
  g_object_get(settings, "gtk-enable-animations", &animations, nullptr);
  g_object_set(settings, "gtk-enable-animations", FALSE, nullptr);
  // clang-format off
  const std::vector<Indicator> indicators{
      // kind        state          the theme's rule          its image
      {Kind::check,  State::checked, "check:checked",         "check-symbolic"},
      {Kind::check,  State::mixed,   "check:indeterminate",   "dash-symbolic"},
      {Kind::radio,  State::checked, "radio:checked",         "bullet-symbolic"},
      {Kind::radio,  State::mixed,   "radio:indeterminate",   "dash-symbolic"},
  };
  // clang-format on
  for (const Indicator& indicator : indicators) {
    const std::vector<std::uint8_t> ours = drawnPixels(indicator, "");
    EXPECT_EQ(ours, drawnPixels(indicator, themeRule(indicator))) << indicator.selector;
    // The images are drawn at all: without one the button looks otherwise.
    EXPECT_NE(ours, drawnPixels(indicator,
                                std::string(indicator.selector) + " { -gtk-icon-source: none; }"))
        << indicator.selector;
  }
  g_object_set(settings, "gtk-enable-animations", animations, nullptr);
}

}  // namespace
}  // namespace kestro::test
