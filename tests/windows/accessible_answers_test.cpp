// What the accessible objects of the Windows program answer a screen reader (MSAA, which UI
// Automation reads too): there is no screen reader under wine, so the answers are asked here
// directly, as a reader would ask them.

#include <gtest/gtest.h>
#include <wx/access.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/statbox.h>

#include <memory>
#include <vector>

#include "gui/accessibility/accessible_names.h"

namespace kestro::gui {
namespace {

struct Answers {
  wxString name;
  wxString description;
  wxString value;
};

// Asks for the control itself (wxACC_SELF), not a child element. Only the name must answer
// wxACC_OK; the statuses of description and value are ignored, so a test that cares compares the
// text. EXPECT_NE does not end the function, hence the null check after it.
Answers answersOf(wxWindow& control) {
  Answers answers;
  wxAccessible* accessible = control.GetAccessible();
  EXPECT_NE(accessible, nullptr);
  if (accessible != nullptr) {
    EXPECT_EQ(accessible->GetName(wxACC_SELF, &answers.name), wxACC_OK);
    accessible->GetDescription(wxACC_SELF, &answers.description);
    accessible->GetValue(wxACC_SELF, &answers.value);
  }
  return answers;
}

class AccessibleAnswers : public testing::Test {
 protected:
  // Destroying the frame also destroys its child controls, so the tests create them with new and
  // never delete them.
  void TearDown() override { frame_->Destroy(); }

  wxFrame* frame_ = new wxFrame(nullptr, wxID_ANY, "Readers");
};

TEST_F(AccessibleAnswers, AChoiceReadsItsGroupAndItsPlaceInTheGroupInTheOrderShown) {
  auto* box = new wxStaticBox(frame_, wxID_ANY, "Auto Power Off");
  std::vector<wxRadioButton*> choices;
  for (const char* label : {"OFF", "3Min", "5Min"}) {
    // wxRB_GROUP on the first button opens the group, and the later ones, created without it, join
    // that group.
    choices.push_back(new wxRadioButton(frame_, wxID_ANY, label, wxDefaultPosition, wxDefaultSize,
                                        choices.empty() ? wxRB_GROUP : 0));
  }
  // The vector's order is the order shown, so index 1 is expected to answer "2 of 3".
  setRadioGroup(*box, choices);

  const struct {
    size_t index;
    const char* name;
    const char* place;
  } expected[] = {{0, "Auto Power Off OFF", "1 of 3"},
                  {1, "Auto Power Off 3Min", "2 of 3"},
                  {2, "Auto Power Off 5Min", "3 of 3"}};
  for (const auto& choice : expected) {
    const Answers answers = answersOf(*choices[choice.index]);
    EXPECT_EQ(answers.name, choice.name);
    EXPECT_EQ(answers.description, choice.place);
  }
}

TEST_F(AccessibleAnswers, ASliderReadsTheTextShownForItsPositionAsItsValue) {
  // Starts at position 1 in the range 0 to 2, one position for each of the three texts, so the
  // first value expected is the middle one, "0.0".
  auto* slider = new wxSlider(frame_, wxID_ANY, 1, 0, 2);
  setSliderTexts(*slider, "Exposure", {"+0.3", "0.0", "-0.3"});

  EXPECT_EQ(answersOf(*slider).name, "Exposure");
  EXPECT_EQ(answersOf(*slider).value, "0.0");
  // The texts are not set again after the move: the value has to follow the slider's current
  // position, here 2, the last text.
  slider->SetValue(2);
  EXPECT_EQ(answersOf(*slider).value, "-0.3");
}

}  // namespace
}  // namespace kestro::gui
