#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "gui/controls/control_ids.h"
#include "gui/layouts/resource_window.h"
#include "gui_test_support.h"

// What the window shows before anything else happens, compared to the pixel with a picture of it
// taken on the test display (Xvfb, Debian 12's default theme and fonts). Start-up work that moves
// out of the first frame or is done another way must leave this picture as it is. The clock's
// pickers show the time the test runs at, so they are painted over in both. A change meant to
// alter the first frame brings a new picture: each run writes the frame it saw (the failure
// message says where), to be looked at and copied over tests/gui/first_frame.png.

namespace kestro::test {
namespace {

struct Pixels {
  GdkPixbuf* image = nullptr;
  ~Pixels() {
    if (image != nullptr) {
      g_object_unref(image);
    }
  }
};

// The window's pixels as the X server has them, which is what a user sees.
GdkPixbuf* drawnWindow(wxWindow& window) {
  GdkWindow* drawn = gtk_widget_get_window(window.GetHandle());
  const wxSize size = window.GetClientSize();
  GdkPixbuf* pixels = gdk_pixbuf_get_from_window(drawn, 0, 0, size.x, size.y);
  // The comparison wants one layout of the bytes, whatever the window's visual.
  GdkPixbuf* withAlpha = gdk_pixbuf_add_alpha(pixels, FALSE, 0, 0, 0);
  g_object_unref(pixels);
  return withAlpha;
}

void paintOver(GdkPixbuf* image, const wxRect& area) {
  const wxRect inside =
      area.Intersect({0, 0, gdk_pixbuf_get_width(image), gdk_pixbuf_get_height(image)});
  guchar* pixels = gdk_pixbuf_get_pixels(image);
  const int stride = gdk_pixbuf_get_rowstride(image);
  for (int y = inside.GetTop(); y <= inside.GetBottom(); ++y) {
    for (int x = inside.GetLeft(); x <= inside.GetRight(); ++x) {
      guchar* pixel = pixels + y * stride + x * 4;
      std::fill(pixel, pixel + 3, 0);
      pixel[0] = 255;
      pixel[2] = 255;
      pixel[3] = 255;
    }
  }
}

wxRect placeInWindow(wxWindow& window, wxWindow& control) {
  wxRect area = control.GetScreenRect();
  area.SetPosition(area.GetPosition() - window.ClientToScreen(wxPoint(0, 0)));
  return area;
}

// Differing pixels, and the box around them.
struct Difference {
  int pixels = 0;
  wxRect box;
};

Difference compare(GdkPixbuf* expected, GdkPixbuf* actual) {
  Difference difference;
  const int width = gdk_pixbuf_get_width(actual);
  const int height = gdk_pixbuf_get_height(actual);
  const int expectedStride = gdk_pixbuf_get_rowstride(expected);
  const int actualStride = gdk_pixbuf_get_rowstride(actual);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const guchar* one = gdk_pixbuf_get_pixels(expected) + y * expectedStride + x * 4;
      const guchar* other = gdk_pixbuf_get_pixels(actual) + y * actualStride + x * 4;
      if (!std::equal(one, one + 4, other)) {
        difference.box =
            difference.pixels == 0 ? wxRect(x, y, 1, 1) : difference.box.Union(wxRect(x, y, 1, 1));
        ++difference.pixels;
      }
    }
  }
  return difference;
}

TEST(FirstFrame, ShowsTheSamePixelsAsItsPicture) {
  // Nothing is under the pointer and nothing is hovered, wherever earlier tests left it.
  wxUIActionSimulator().MouseMove(1279, 1023);
  pump();
  ShownMainDialog main;
  wxWindow& dialog = main.dialog();
  Pixels actual{drawnWindow(dialog)};
  ASSERT_NE(actual.image, nullptr);
  for (const int picker : {gui::general_page_ids::datePicker, gui::general_page_ids::timePicker}) {
    paintOver(actual.image,
              placeInWindow(dialog, gui::controlById<wxWindow>(main.pageControls(0), picker)));
  }

  const std::string written = testing::TempDir() + "first_frame.png";
  gdk_pixbuf_save(actual.image, written.c_str(), "png", nullptr, nullptr);
  Pixels expected{gdk_pixbuf_new_from_file(KESTRO_FIRST_FRAME_PICTURE, nullptr)};
  ASSERT_NE(expected.image, nullptr)
      << "no picture at " << KESTRO_FIRST_FRAME_PICTURE << "; this frame is in " << written;
  ASSERT_EQ(gdk_pixbuf_get_width(expected.image), gdk_pixbuf_get_width(actual.image)) << written;
  ASSERT_EQ(gdk_pixbuf_get_height(expected.image), gdk_pixbuf_get_height(actual.image)) << written;
  const Difference difference = compare(expected.image, actual.image);
  EXPECT_EQ(difference.pixels, 0) << "differing pixels within x " << difference.box.GetLeft()
                                  << ".." << difference.box.GetRight() << ", y "
                                  << difference.box.GetTop() << ".." << difference.box.GetBottom()
                                  << "; this frame is in " << written;
}

}  // namespace
}  // namespace kestro::test
