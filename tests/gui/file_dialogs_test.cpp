#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gui/controls/file_dialogs_wx.h"
#include "gui_test_support.h"
#include "support/temp_folder.h"

namespace kestro::test {
namespace {

// The open GTK file chooser dialog, found among GTK's own windows: wx keeps no list of it.
GtkWidget* openFileChooser() {
  GList* windows = gtk_window_list_toplevels();
  GtkWidget* found = nullptr;
  for (GList* window = windows; window != nullptr; window = window->next) {
    auto* widget = static_cast<GtkWidget*>(window->data);
    if (GTK_IS_FILE_CHOOSER_DIALOG(widget) && gtk_widget_get_visible(widget)) {
      found = widget;
    }
  }
  g_list_free(windows);
  return found;
}

// Once started, looks for the file chooser every 50 ms, up to 5 s, and hands it to `withChooser`
// as soon as it is open: the dialog runs its own loop, so the test acts from a timer.
class ChooserWatch {
 public:
  explicit ChooserWatch(std::function<void(GtkWidget*)> withChooser)
      : withChooser_(std::move(withChooser)) {
    timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
      GtkWidget* chooser = openFileChooser();
      if (chooser == nullptr) {
        if (++polls_ == 100) {
          ADD_FAILURE() << "no file dialog";
          timer_.Stop();
        }
        return;
      }
      timer_.Stop();
      withChooser_(chooser);
    });
  }

  void start() {
    polls_ = 0;
    timer_.Start(50);
  }

 private:
  std::function<void(GtkWidget*)> withChooser_;
  wxTimer timer_;
  int polls_ = 0;
};

void findTreeViews(GtkWidget* widget, std::vector<GtkTreeView*>& found) {
  if (GTK_IS_TREE_VIEW(widget)) {
    found.push_back(GTK_TREE_VIEW(widget));
  }
  if (GTK_IS_CONTAINER(widget)) {
    gtk_container_forall(
        GTK_CONTAINER(widget),
        [](GtkWidget* child, gpointer data) {
          findTreeViews(child, *static_cast<std::vector<GtkTreeView*>*>(data));
        },
        &found);
  }
}

// The names of the files the chooser lists, sorted: its file list is the tree view whose rows hold
// a GFile.
std::vector<std::string> listedNames(GtkWidget* chooser) {
  std::vector<GtkTreeView*> views;
  findTreeViews(chooser, views);
  std::vector<std::string> names;
  for (GtkTreeView* view : views) {
    GtkTreeModel* model = gtk_tree_view_get_model(view);
    const int columns = model == nullptr ? 0 : gtk_tree_model_get_n_columns(model);
    int fileColumn = 0;
    while (fileColumn < columns &&
           gtk_tree_model_get_column_type(model, fileColumn) != G_TYPE_FILE) {
      ++fileColumn;
    }
    if (fileColumn == columns) {
      continue;
    }
    GtkTreeIter row;
    for (bool more = gtk_tree_model_get_iter_first(model, &row); more;
         more = gtk_tree_model_iter_next(model, &row)) {
      GFile* file = nullptr;
      gtk_tree_model_get(model, &row, fileColumn, &file, -1);
      if (file != nullptr) {
        char* name = g_file_get_basename(file);
        names.emplace_back(name);
        g_free(name);
        g_object_unref(file);
      }
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

// GTK's own file chooser, opened by the Load command's dialog on a folder of settings files and
// others, lists exactly the settings files, whatever the case of their extension.
TEST(OpenDialog, ListsSettingsFilesWhateverTheCaseOfTheirExtension) {
  const TempFolder folder;
  for (const char* name : {"DIRUVAVER.BIN", "camera.Bin", "saved.bin", "notes.txt", "bin",
                           "DIRUVAVER.BIN.txt", "saved.bi"}) {
    writeBytes(folder / name, {});
  }
  std::vector<std::string> listed;
  // Once the dialog is open, lists what it shows and cancels it.
  ChooserWatch watch([&](GtkWidget* chooser) {
    gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), folder.path().c_str());
    // The chooser reads the folder in the background; give it time to list everything it will.
    pumpUntil([&] { return listedNames(chooser).size() >= 3; });
    pump(std::chrono::milliseconds(300));
    listed = listedNames(chooser);
    if (const char* screens = std::getenv("KESTRO_SCREENS_DIR")) {
      wxExecute(wxString::Format("import -window root %s/open_dialog.png", screens), wxEXEC_SYNC);
    }
    gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
  });
  watch.start();
  gui::WxFileDialogs dialogs(nullptr);
  EXPECT_EQ(dialogs.askOpenPath({}, {}), std::nullopt);
  EXPECT_EQ(listed, (std::vector<std::string>{"DIRUVAVER.BIN", "camera.Bin", "saved.bin"}));
}

// Load's dialog starts on the camera's card with its settings file selected, so that OK opens it;
// Generate's starts in the file's folder, offering its name.
TEST(FileDialogs, StartInTheFolderGivenWithTheFileSelectedOrOffered) {
  const TempFolder folder;
  writeBytes(folder / "DIRUVAVER.BIN", {});
  writeBytes(folder / "other.bin", {});
  std::string selected;
  std::string currentFolder;
  std::string offered;
  bool saving = false;
  ChooserWatch watch([&](GtkWidget* chooser) {
    pump(std::chrono::milliseconds(300));
    auto* files = GTK_FILE_CHOOSER(chooser);
    char* folderName = gtk_file_chooser_get_current_folder(files);
    currentFolder = folderName != nullptr ? folderName : "";
    g_free(folderName);
    if (saving) {
      char* name = gtk_file_chooser_get_current_name(files);
      offered = name != nullptr ? name : "";
      g_free(name);
    } else {
      char* name = gtk_file_chooser_get_filename(files);
      selected = name != nullptr ? name : "";
      g_free(name);
    }
    gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
  });
  gui::WxFileDialogs dialogs(nullptr);

  watch.start();
  EXPECT_EQ(dialogs.askOpenPath(folder.path(), "DIRUVAVER.BIN"), std::nullopt);
  EXPECT_EQ(selected, (folder / "DIRUVAVER.BIN").string());
  EXPECT_EQ(currentFolder, folder.path().string());

  saving = true;
  currentFolder.clear();
  watch.start();
  EXPECT_EQ(dialogs.askSavePath(folder.path(), "DIRUVAVER.bin"), std::nullopt);
  EXPECT_EQ(offered, "DIRUVAVER.bin");
  EXPECT_EQ(currentFolder, folder.path().string());
}

}  // namespace
}  // namespace kestro::test
