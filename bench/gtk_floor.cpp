// The floor the tool's start-up is measured against: the tool's first screen written directly in
// GTK 3, with no wxWidgets between. It shows what the tool's window shows on its first frame (the
// logo from the same artwork, the header, the read-only status line and the camera indicator's
// empty text beside it, the five tabs of which only General is filled, its framed groups with
// their radio buttons and each group's hidden no-choice button, the language list, the date and
// time pickers built of the parts wx builds them of on GTK with "Now" beside them and the clock's
// check box under them, the button bar with the keyboard on "Load" and the edits with their Undo
// and Redo arrows at its end) and takes the same start-up measures as the tool: no OpenGL probe,
// the theme's pre-rendered radio marks. The window and the page are laid out by GTK's own boxes and
// grids, as the tool's sizers lay them out. Keep it in step with res/main_dialog.xrc and
// res/general_page.xrc.
#include <gtk/gtk.h>

#include <array>
#include <cstdlib>
#include <string>

#include "floor_logo.h"

namespace {

// Dialog units, as the layouts give them: a quarter of the font's average character width across,
// an eighth of its height down.
struct DialogUnits {
  double charWidth;
  double charHeight;
  int x(int units) const { return static_cast<int>(units * charWidth / 4.0); }
  int y(int units) const { return static_cast<int>(units * charHeight / 8.0); }
};

DialogUnits measureDialogUnits(GtkWidget* widget) {
  PangoLayout* layout = gtk_widget_create_pango_layout(
      widget, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  int width = 0;
  int height = 0;
  pango_layout_get_pixel_size(layout, &width, &height);
  g_object_unref(layout);
  // Whole pixels, as wx takes them.
  return {static_cast<double>((width / 26 + 1) / 2), static_cast<double>(height)};
}

// A framed group, its controls in a grid inside, spaced as the page's sizers space them; it is
// packed into its column of the page.
GtkWidget* frameIn(GtkWidget* column, const DialogUnits& units, const char* label) {
  GtkWidget* frame = gtk_frame_new(label);
  GtkWidget* grid = gtk_grid_new();
  gtk_grid_set_column_spacing(GTK_GRID(grid), static_cast<guint>(units.x(4)));
  gtk_grid_set_row_spacing(GTK_GRID(grid), static_cast<guint>(units.y(3)));
  g_object_set(grid, "margin", units.x(3), nullptr);
  gtk_container_add(GTK_CONTAINER(frame), grid);
  gtk_box_pack_start(GTK_BOX(column), frame, FALSE, FALSE, 0);
  return grid;
}

// A framed radio group with its start-up choice, `across` choices to a row, ended by a hidden
// button that lets a program show no choice. The choices of one column of frames share one width.
template <std::size_t count>
void addRadioGroup(GtkWidget* column, GtkSizeGroup* choiceWidth, const DialogUnits& units,
                   const char* label, const std::array<const char*, count>& choices, int across,
                   std::size_t chosen = 0) {
  GtkWidget* grid = frameIn(column, units, label);
  GSList* group = nullptr;
  GtkWidget* start = nullptr;
  int index = 0;
  for (const char* choice : choices) {
    GtkWidget* button = gtk_radio_button_new_with_label(group, choice);
    group = gtk_radio_button_get_group(GTK_RADIO_BUTTON(button));
    gtk_size_group_add_widget(choiceWidth, button);
    gtk_grid_attach(GTK_GRID(grid), button, index % across, index / across, 1, 1);
    if (static_cast<std::size_t>(index) == chosen) {
      start = button;
    }
    ++index;
  }
  GtkWidget* none = gtk_radio_button_new_with_label(group, "");
  gtk_widget_set_no_show_all(none, TRUE);
  gtk_grid_attach(GTK_GRID(grid), none, 0, index / across + 1, 1, 1);
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(start), TRUE);
}

// One column of frames on the page, spaced as the page's sizers space them, growing with the page
// as the page's grid lets its columns grow.
GtkWidget* pageColumn(GtkWidget* page, const DialogUnits& units) {
  GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, units.y(4));
  gtk_box_pack_start(GTK_BOX(page), column, TRUE, TRUE, 0);
  return column;
}

// wx builds its date picker on GTK of a text field and a button that drops a calendar down, and
// its time picker of a text field and spin arrows. Both start with a row that holds the text field,
// showing the time now in `format`.
GtkWidget* pickerRow(const char* format) {
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
  GtkWidget* entry = gtk_entry_new();
  gtk_entry_set_width_chars(GTK_ENTRY(entry), 1);
  GDateTime* now = g_date_time_new_now_local();
  gchar* text = g_date_time_format(now, format);
  gtk_entry_set_text(GTK_ENTRY(entry), text);
  g_free(text);
  g_date_time_unref(now);
  gtk_box_pack_start(GTK_BOX(box), entry, TRUE, TRUE, 0);
  return box;
}

GtkWidget* datePicker(const DialogUnits& units) {
  GtkWidget* box = pickerRow("%m/%d/%Y");
  GtkWidget* button = gtk_button_new_from_icon_name("pan-down-symbolic", GTK_ICON_SIZE_BUTTON);
  gtk_box_pack_start(GTK_BOX(box), button, FALSE, FALSE, 0);
  gtk_widget_set_size_request(box, units.x(118), -1);
  return box;
}

GtkWidget* timePicker() {
  GtkWidget* box = pickerRow("%H:%M:%S");
  GtkWidget* arrows = gtk_spin_button_new_with_range(0, 100, 1);
  gtk_entry_set_width_chars(GTK_ENTRY(arrows), 0);
  gtk_box_pack_start(GTK_BOX(box), arrows, FALSE, FALSE, 0);
  return box;
}

GtkWidget* generalPage(const DialogUnits& units) {
  GtkWidget* page = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, units.x(6));
  g_object_set(page, "margin", units.x(6), nullptr);
  GtkWidget* left = pageColumn(page, units);
  GtkSizeGroup* leftChoices = gtk_size_group_new(GTK_SIZE_GROUP_HORIZONTAL);
  GtkWidget* languages = gtk_combo_box_text_new();
  for (const char* name : {"English", "France", "Espana", "Portuguesa", "Deutschland", "Italy",
                           "S Chinese", "T Chinese", "Russian", "Japanese"}) {
    gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(languages), name);
  }
  gtk_combo_box_set_active(GTK_COMBO_BOX(languages), 0);
  gtk_widget_set_size_request(languages, units.x(72), -1);
  gtk_widget_set_halign(languages, GTK_ALIGN_START);
  gtk_grid_attach(GTK_GRID(frameIn(left, units, "Language")), languages, 0, 0, 1, 1);
  GtkWidget* clock = frameIn(left, units, "Date Setting");
  gtk_grid_attach(GTK_GRID(clock), datePicker(units), 0, 0, 1, 1);
  GtkWidget* now = gtk_button_new_with_label("Now");
  gtk_widget_set_valign(now, GTK_ALIGN_CENTER);
  gtk_grid_attach(GTK_GRID(clock), now, 1, 0, 1, 1);
  gtk_grid_attach(GTK_GRID(clock), timePicker(), 0, 1, 1, 1);
  gtk_grid_attach(GTK_GRID(clock), gtk_check_button_new_with_label("Set the clock when writing"), 0,
                  2, 2, 1);
  addRadioGroup<2>(left, leftChoices, units, "Power On Auto Recording", {"ON", "OFF"}, 2);
  addRadioGroup<5>(left, leftChoices, units, "Auto Power Off",
                   {"OFF", "30s", "45s", "1Min", "2Min"}, 3, 1);
  GtkWidget* right = pageColumn(page, units);
  GtkSizeGroup* rightChoices = gtk_size_group_new(GTK_SIZE_GROUP_HORIZONTAL);
  addRadioGroup<3>(right, rightChoices, units, "Video Type", {"MOV", "AVI", "MP4"}, 3);
  addRadioGroup<2>(right, rightChoices, units, "Image Flip", {"OFF", "ON"}, 2);
  addRadioGroup<2>(right, rightChoices, units, "Light Frequency", {"50Hz", "60Hz"}, 2);
  addRadioGroup<2>(right, rightChoices, units, "TV Mode", {"NTSC", "PAL"}, 2);
  addRadioGroup<3>(right, rightChoices, units, "Date Format", {"YMD", "MDY", "DMY"}, 3);
  g_object_unref(leftChoices);
  g_object_unref(rightChoices);
  return page;
}

GdkPixbuf* logo() {
  GInputStream* bytes = g_memory_input_stream_new_from_data(floorLogo, sizeof floorLogo, nullptr);
  GdkPixbuf* picture = gdk_pixbuf_new_from_stream(bytes, nullptr, nullptr);
  g_object_unref(bytes);
  return picture;
}

// The tool's own measure: the theme's pre-rendered marks for a chosen radio button.
void drawIndicatorsCheaply() {
  const std::string assets = "resource:///org/gtk/libgtk/theme/Adwaita/assets/";
  std::string css;
  for (const auto& [selector, image] : {std::pair{"check:checked", "check-symbolic"},
                                        std::pair{"check:indeterminate", "dash-symbolic"},
                                        std::pair{"radio:checked", "bullet-symbolic"},
                                        std::pair{"radio:indeterminate", "dash-symbolic"}}) {
    css += std::string(selector) + " { -gtk-icon-source: -gtk-recolor(url(\"" + assets + image +
           ".symbolic.png\")); }\n";
  }
  GtkCssProvider* rules = gtk_css_provider_new();
  gtk_css_provider_load_from_data(rules, css.c_str(), -1, nullptr);
  gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(rules),
                                            GTK_STYLE_PROVIDER_PRIORITY_SETTINGS + 1);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("GDK_GL", "disable", 0);
  gtk_init(&argc, &argv);
  drawIndicatorsCheaply();

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "KESTRO-HD Configuration Tool V1.46");
  gtk_window_set_type_hint(GTK_WINDOW(window), GDK_WINDOW_TYPE_HINT_DIALOG);
  g_signal_connect(window, "delete-event", G_CALLBACK(gtk_main_quit), nullptr);
  const DialogUnits units = measureDialogUnits(window);
  // The window's column: the header (the logo, beside it the tagline over the status row), the
  // tabs in an area that scrolls, the button bar, 12 pixels round the window and between its
  // parts.
  constexpr int margin = 12;
  GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, margin);
  gtk_container_set_border_width(GTK_CONTAINER(column), margin);
  gtk_container_add(GTK_CONTAINER(window), column);

  GtkWidget* headerRow = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, margin);
  GdkPixbuf* picture = logo();
  gtk_box_pack_start(GTK_BOX(headerRow), gtk_image_new_from_pixbuf(picture), FALSE, FALSE, 0);
  g_object_unref(picture);
  GtkWidget* header = gtk_label_new(nullptr);
  gtk_label_set_markup(GTK_LABEL(header),
                       "<span font_family=\"Arial\" size=\"12288\" weight=\"bold\">"
                       "Settings for your KESTRO-HD camera</span>");
  GtkWidget* titleColumn = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  gtk_widget_set_halign(header, GTK_ALIGN_START);
  gtk_box_pack_start(GTK_BOX(titleColumn), header, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(headerRow), titleColumn, TRUE, TRUE, 0);
  gtk_box_pack_start(GTK_BOX(column), headerRow, FALSE, FALSE, 0);

  GtkWidget* statusRow = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, margin);
  GtkWidget* status = gtk_entry_new();
  gtk_editable_set_editable(GTK_EDITABLE(status), FALSE);
  gtk_entry_set_has_frame(GTK_ENTRY(status), FALSE);
  gtk_entry_set_text(GTK_ENTRY(status), "Please Plug KESTRO-HD Device!");
  // Disabled so that it takes no focus, its text in the colour of enabled text.
  gtk_widget_set_sensitive(status, FALSE);
  GtkCssProvider* statusColour = gtk_css_provider_new();
  gtk_css_provider_load_from_data(statusColour, "entry { color: @theme_text_color; }", -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(status),
                                 GTK_STYLE_PROVIDER(statusColour),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(statusColour);
  gtk_box_pack_start(GTK_BOX(statusRow), status, TRUE, TRUE, 0);
  // The camera indicator's text, empty until the first look at the camera after the first frame.
  gtk_box_pack_start(GTK_BOX(statusRow), gtk_label_new(nullptr), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(titleColumn), statusRow, FALSE, FALSE, 0);

  GtkWidget* notebook = gtk_notebook_new();
  gtk_notebook_append_page(GTK_NOTEBOOK(notebook), generalPage(units),
                           gtk_label_new("General Settings"));
  for (const char* tab :
       {"1080P Video Settings", "720P Video Settings", "Photo Settings", "Advanced Settings"}) {
    gtk_notebook_append_page(GTK_NOTEBOOK(notebook), gtk_fixed_new(), gtk_label_new(tab));
  }
  GtkWidget* pageArea = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_scrolled_window_set_propagate_natural_width(GTK_SCROLLED_WINDOW(pageArea), TRUE);
  gtk_scrolled_window_set_propagate_natural_height(GTK_SCROLLED_WINDOW(pageArea), TRUE);
  gtk_container_add(GTK_CONTAINER(pageArea), notebook);
  gtk_box_pack_start(GTK_BOX(column), pageArea, TRUE, TRUE, 0);

  // Load, Generate (the default), the profiles, History and About; the edits grouped at the end:
  // Review, the empty line a screen reader hears undo and redo on, the Undo and Redo arrows (the
  // theme's icons, unavailable before any change), Revert and Page defaults.
  GtkWidget* buttonBar = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 6);
  GtkWidget* load = nullptr;
  for (const char* label :
       {"Load", "Generate", "Save profile...", "Apply profile...", "History...", "About"}) {
    GtkWidget* button = gtk_button_new_with_label(label);
    gtk_box_pack_start(GTK_BOX(buttonBar), button, FALSE, FALSE, 0);
    if (load == nullptr) {
      load = button;
    }
  }
  for (const char* label : {"Page defaults", "Revert"}) {
    gtk_box_pack_end(GTK_BOX(buttonBar), gtk_button_new_with_label(label), FALSE, FALSE, 0);
  }
  for (const char* icon : {"edit-redo", "edit-undo"}) {
    GtkWidget* arrow = gtk_button_new_from_icon_name(icon, GTK_ICON_SIZE_BUTTON);
    gtk_widget_set_sensitive(arrow, FALSE);
    gtk_box_pack_end(GTK_BOX(buttonBar), arrow, FALSE, FALSE, 0);
  }
  gtk_box_pack_end(GTK_BOX(buttonBar), gtk_label_new(""), FALSE, FALSE, 0);
  gtk_box_pack_end(GTK_BOX(buttonBar), gtk_button_new_with_label("Review changes..."), FALSE, FALSE,
                   0);
  gtk_box_pack_start(GTK_BOX(column), buttonBar, FALSE, FALSE, 0);

  gtk_widget_show_all(window);
  gtk_widget_grab_focus(load);
  gtk_main();
  return EXIT_SUCCESS;
}
