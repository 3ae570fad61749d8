#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <string>
#include <vector>

#include "files/file_access.h"
#include "gui/controls/message_sink_wx.h"
#include "support/temp_folder.h"

namespace kestro::test {
namespace {

// Takes the text of every message box instead of showing it, as if the user pressed OK at once.
class MessageCatcher : public wxModalDialogHook {
 public:
  MessageCatcher() { Register(); }
  ~MessageCatcher() override { Unregister(); }

  std::vector<wxString> messages;

 protected:
  int Enter(wxDialog* dialog) override {
    if (const auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
      // The headline and the detail, as a reader hears them one after the other.
      messages.push_back(box->GetExtendedMessage().empty()
                             ? box->GetMessage()
                             : box->GetMessage() + "\n" + box->GetExtendedMessage());
    }
    return wxID_OK;
  }
  void Exit(wxDialog*) override {}
};

// A message whose text the toolkit cannot take as UTF-8 would show as an empty box.
TEST(MessageBox, NamesAFileWhoseNameIsNotUtf8) {
  TempFolder folder;
  FileReplacement nowhere(folder.path() / "caf\xE9" / "DIRUVAVER.bin");
  ASSERT_TRUE(nowhere.error());
  wxFrame owner(nullptr, wxID_ANY, "owner");
  MessageCatcher catcher;
  gui::WxMessageSink(owner).showMessage(*nowhere.error());
  ASSERT_EQ(catcher.messages.size(), 1u);
  EXPECT_EQ(catcher.messages[0].utf8_string(),
            "Cannot write " + folder.path().string() +
                "/caf\\xE9/DIRUVAVER.bin: No such file or directory.");
}

}  // namespace
}  // namespace kestro::test
