#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/timectrl.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/transfer_image.h"
#include "gui_test_support.h"
#include "interfaces/status_line.h"
#include "settings/settings_image.h"

namespace kestro::test {
namespace {

// What a user reads off the control that carries `label` on `page`: the checked button of the
// radio group in the group box of that name, the item chosen in the list in it, or the position
// of the slider under the caption of that name.
std::string shownUnder(wxWindow& page, const std::string& label) {
  const wxWindowList& children = page.GetChildren();
  for (wxWindow* box : children) {
    if (dynamic_cast<wxStaticBox*>(box) == nullptr || box->GetLabel() != label) {
      continue;
    }
    std::string checked;
    for (wxWindow* child : children) {
      if (!box->GetRect().Contains(child->GetRect()) || !child->IsShown()) {
        continue;
      }
      if (auto* list = dynamic_cast<wxChoice*>(child)) {
        return list->GetStringSelection().utf8_string();
      }
      if (auto* button = dynamic_cast<wxRadioButton*>(child); button && button->GetValue()) {
        // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) about
        // `"+" + std::string`, which stops a Release build that treats warnings as errors.
        if (!checked.empty()) {
          checked += '+';
        }
        checked += button->GetLabel().utf8_string();
      }
    }
    return checked.empty() ? "(nothing checked)" : checked;
  }
  for (wxWindow* caption : children) {
    if (dynamic_cast<wxStaticText*>(caption) == nullptr || caption->GetLabel() != label) {
      continue;
    }
    // A slider's caption stands above it, starting about where the slider does.
    wxSlider* nearest = nullptr;
    for (wxWindow* child : children) {
      auto* slider = dynamic_cast<wxSlider*>(child);
      if (slider != nullptr &&
          (nearest == nullptr ||
           std::abs(slider->GetPosition().x - caption->GetPosition().x) <
               std::abs(nearest->GetPosition().x - caption->GetPosition().x))) {
        nearest = slider;
      }
    }
    return nearest == nullptr ? "(no slider)" : std::to_string(nearest->GetValue());
  }
  return "(no control labelled " + label + ")";
}

struct Shown {
  std::int32_t value;
  std::string text;
};

struct FieldOnPage {
  Field field;
  int tab;
  std::string label;
  std::array<Shown, 3> loads;
};

// Three loads, with values chosen so that any two fields of one page, and each field of one video
// page and its twin on the other, differ in at least one load: a field shown by the wrong control,
// or collected from it, cannot go unseen. Each value is one that collect writes back as it is.
// clang-format off
const std::vector<FieldOnPage> fieldsOnPages{
    {Field::dateFormat,             0, "Date Format",             {{{2, "DMY"},       {1, "MDY"},       {0, "YMD"}}}},
    {Field::language,               0, "Language",                {{{8, "Russian"},   {5, "Italy"},     {0, "English"}}}},
    {Field::lightFrequency,         0, "Light Frequency",         {{{0, "50Hz"},      {0, "50Hz"},      {1, "60Hz"}}}},
    {Field::tvMode,                 0, "TV Mode",                 {{{0, "NTSC"},      {1, "PAL"},       {0, "NTSC"}}}},
    {Field::imageFlip,              0, "Image Flip",              {{{1, "ON"},        {0, "OFF"},       {0, "OFF"}}}},
    {Field::autoPowerOff,           0, "Auto Power Off",          {{{3, "1Min"},      {4, "2Min"},      {2, "45s"}}}},
    {Field::powerOnRecording,       0, "Power On Auto Recording", {{{1, "OFF"},       {1, "OFF"},       {1, "OFF"}}}},
    {Field::videoType,              0, "Video Type",              {{{1, "AVI"},       {2, "MP4"},       {0, "MOV"}}}},
    {Field::video1080Quality,       1, "Movie Quality",           {{{0, "Super"},     {2, "Low"},       {1, "Normal"}}}},
    {Field::video1080Cycle,         1, "Movie Cycle",             {{{5, "25Min"},     {1, "3Min"},      {4, "15Min"}}}},
    {Field::video1080LoopRecording, 1, "Loop Recording",          {{{1, "ON"},        {1, "ON"},        {0, "OFF"}}}},
    {Field::video1080Wdr,           1, "Movie WDR",               {{{0, "OFF"},       {1, "ON"},        {1, "ON"}}}},
    {Field::video1080Audio,         1, "Audio",                   {{{1, "ON"},        {0, "OFF"},       {1, "ON"}}}},
    {Field::video1080DateStamp,     1, "Date Stamp",              {{{0, "OFF"},       {0, "OFF"},       {1, "ON"}}}},
    {Field::video1080TimeLapse,     1, "Time Lapse",              {{{6, "10s"},       {2, "0.5s"},      {5, "5s"}}}},
    {Field::video720Quality,        2, "Movie Quality",           {{{2, "Low"},       {0, "Super"},     {1, "Normal"}}}},
    {Field::video720Cycle,          2, "Movie Cycle",             {{{3, "10Min"},     {5, "25Min"},     {1, "3Min"}}}},
    {Field::video720LoopRecording,  2, "Loop Recording",          {{{0, "OFF"},       {0, "OFF"},       {1, "ON"}}}},
    {Field::video720Wdr,            2, "Movie WDR",               {{{1, "ON"},        {0, "OFF"},       {0, "OFF"}}}},
    {Field::video720Audio,          2, "Audio",                   {{{0, "OFF"},       {1, "ON"},        {0, "OFF"}}}},
    {Field::video720DateStamp,      2, "Date Stamp",              {{{1, "ON"},        {1, "ON"},        {0, "OFF"}}}},
    {Field::video720FrameRate,      2, "Frame Rate",              {{{0, "60FPS"},     {0, "60FPS"},     {0, "60FPS"}}}},
    {Field::video720TimeLapse,      2, "Time Lapse",              {{{3, "1s"},        {6, "10s"},       {7, "30s"}}}},
    {Field::photoSize,              3, "Photo Size",              {{{5, "1920x1080"}, {7, "1280x960"},  {3, "2304x1536"}}}},
    {Field::photoQuality,           3, "Photo Quality",           {{{1, "Normal"},    {2, "Low"},       {0, "Super"}}}},
    {Field::photoStamp,             3, "Photo Stamp",             {{{1, "ON"},        {0, "OFF"},       {1, "ON"}}}},
    {Field::continuousShot,         3, "Continue Shot",           {{{3, "10s"},       {1, "2s"},        {2, "5s"}}}},
    {Field::selfTimer,              3, "Self Timer",              {{{2, "5s"},        {3, "10s"},       {1, "2s"}}}},
    {Field::sharpness,              4, "Sharpness",               {{{1, "1"},         {3, "3"},         {0, "0"}}}},
    {Field::exposure,               4, "Exposure",                {{{9, "9"},         {0, "0"},         {12, "12"}}}},
    {Field::contrast,               4, "Contrast",                {{{3, "3"},         {0, "0"},         {4, "4"}}}},
    {Field::saturation,             4, "Saturation",              {{{4, "4"},         {1, "1"},         {2, "2"}}}},
    {Field::colorOption,            4, "Color Option",            {{{6, "6"},         {2, "2"},         {7, "7"}}}},
    {Field::whiteBalance,           4, "White Balance",           {{{5, "5"},         {4, "4"},         {1, "1"}}}},
};
// clang-format on

// year, month, day, hour, minute, second of each load; "Date Setting" shows them.
const std::array<std::array<std::int32_t, 6>, 3> clocks{{
    {2031, 7, 19, 14, 42, 37},
    {2044, 11, 23, 5, 8, 51},
    {2009, 2, 28, 23, 16, 4},
}};
const std::array<Field, 6> clockFields{Field::clockYear, Field::clockMonth,  Field::clockDay,
                                       Field::clockHour, Field::clockMinute, Field::clockSecond};

TEST(ShownFields, TheValuesTellEveryTwoFieldsOfAPageApart) {
  for (std::size_t a = 0; a < fieldsOnPages.size(); ++a) {
    for (std::size_t b = a + 1; b < fieldsOnPages.size(); ++b) {
      const FieldOnPage& first = fieldsOnPages[a];
      const FieldOnPage& second = fieldsOnPages[b];
      const bool twins = first.label == second.label;
      if (first.tab != second.tab && !twins) {
        continue;
      }
      bool differ = false;
      for (std::size_t load = 0; load < clocks.size(); ++load) {
        differ = differ || first.loads[load].value != second.loads[load].value;
      }
      EXPECT_TRUE(differ) << first.label << " (tab " << first.tab << ") and " << second.label
                          << " (tab " << second.tab << ")";
    }
  }
}

class IgnoredStatusLine : public StatusLine {
  void setText(std::string_view) override {}
};

// Each load puts every field on the control a user finds under the field's label, and a Generate
// right after gives back every field as loaded.
TEST(ShownFields, EveryFieldShowsUnderItsLabelAndComesBackFromThere) {
  ShownMainDialog main;
  SettingsPages pages{main.general().logic(), main.video1080().logic(), main.video720().logic(),
                      main.photo().logic(), main.advanced().logic()};
  IgnoredStatusLine status;
  auto& datePicker =
      gui::controlById<wxDatePickerCtrl>(main.general(), gui::general_page_ids::datePicker);
  auto& timePicker =
      gui::controlById<wxTimePickerCtrl>(main.general(), gui::general_page_ids::timePicker);
  for (std::size_t load = 0; load < clocks.size(); ++load) {
    SCOPED_TRACE(testing::Message() << "load " << load);
    SettingsImage image;
    image.reset();
    for (const FieldOnPage& row : fieldsOnPages) {
      image.body().set(row.field, row.loads[load].value);
    }
    for (std::size_t i = 0; i < clockFields.size(); ++i) {
      image.body().set(clockFields[i], clocks[load][i]);
    }
    image.body().set(Field::videoTypeCopy, image.body().get(Field::videoType));
    const auto loaded = image.fileBytes();

    showImage(image, pages, status);
    pump();
    for (const FieldOnPage& row : fieldsOnPages) {
      wxWindow& page = main.pageControls(row.tab);
      EXPECT_EQ(shownUnder(page, row.label), row.loads[load].text)
          << row.label << " on tab " << row.tab;
    }
    const wxDateTime day = datePicker.GetValue();
    int hour = -1;
    int minute = -1;
    int second = -1;
    timePicker.GetTime(&hour, &minute, &second);
    EXPECT_EQ((std::array<std::int32_t, 6>{day.GetYear(), static_cast<int>(day.GetMonth()) + 1,
                                           day.GetDay(), hour, minute, second}),
              clocks[load])
        << "Date Setting";

    collectImage(image, pages);
    EXPECT_EQ(image.fileBytes(), loaded);
  }
}

}  // namespace
}  // namespace kestro::test
