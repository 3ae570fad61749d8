/*
 * Checks how option groups on four settings pages turn a stored code into a checked radio button
 * and back. A page's show stores the code in a member and sets the check; its collect later
 * rewrites the member from the buttons. Two tables drive the first two tests: one has codes with a
 * button of their own, the other has codes without one, plus the check and collected value
 * expected. The last two tests cover collecting with nothing checked and the gap between a click
 * and collect. Each row or test builds its own ModelPages, so no check carries over.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/model_pages.h"

namespace kestro::test {
namespace {

// How a test reaches one option group of one page.
struct GroupAccess {
  const char* name;
  // The group enumerator is fixed inside the lambda, so a caller passes just the pages and a code.
  // The lambdas capture nothing, which is what lets them convert to these plain function pointers.
  void (*show)(ModelPages&, std::int32_t);
  // Collects the entire page, not one group, so groups that were never shown are rewritten as
  // well.
  void (*collect)(ModelPages&);
  std::int32_t (*member)(ModelPages&);
  // Has to come from the same page as the other three pointers, because control IDs repeat across
  // pages: 3026 is a dateFormat button on the general page and a photoStamp button on the photo
  // page.
  MemoryRadioButtons& (*buttons)(ModelPages&);
};

// clang-format off
#define GROUP(page, pageButtons, group, memberName)                              \
  GroupAccess{#page "." #memberName,                                            \
              [](ModelPages& p, std::int32_t code) { p.page.show(group, code); },  \
              [](ModelPages& p) { p.page.collect(); },                          \
              [](ModelPages& p) { return p.page.memberName; },                  \
              [](ModelPages& p) -> MemoryRadioButtons& { return p.pageButtons; }}
// clang-format on

struct CodeAndId {
  std::int32_t code;
  int controlId;
};

// A row needs at least two buttons with distinct codes: the loop starts from the last one, and the
// first has to differ from it for the check to move.
struct ListedCodes {
  GroupAccess group;
  std::vector<CodeAndId> buttons;  // every code the group writes, with the button showing it
};

// clang-format off
const std::vector<ListedCodes> listedCodes{
    {GROUP(general, generalButtons, GeneralGroup::dateFormat, dateFormat),             {{0, 3026}, {1, 1027}, {2, 3018}}},
    {GROUP(general, generalButtons, GeneralGroup::lightFrequency, lightFrequency),     {{0, 1022}, {1, 1023}}},
    {GROUP(general, generalButtons, GeneralGroup::tvMode, tvMode),                     {{0, 3025}, {1, 1026}}},
    {GROUP(general, generalButtons, GeneralGroup::autoPowerOff, autoPowerOff),         {{0, 1028}, {1, 1086}, {2, 1084}, {3, 1085}, {4, 1087}}},
    {GROUP(general, generalButtons, GeneralGroup::imageFlip, imageFlip),               {{0, 1039}, {1, 1040}}},
    {GROUP(general, generalButtons, GeneralGroup::powerOnRecording, powerOnRecording), {{0, 2033}, {1, 3034}}},
    {GROUP(general, generalButtons, GeneralGroup::videoType, videoType),               {{0, 2038}, {1, 2040}, {2, 2039}}},
    {GROUP(video1080, video1080Buttons, VideoGroup::movieQuality, movieQuality),     {{0, 1063}, {1, 1064}, {2, 1065}}},
    {GROUP(video1080, video1080Buttons, VideoGroup::movieCycle, movieCycle),         {{1, 1068}, {2, 1069}, {3, 1070}, {4, 1071}, {5, 1072}}},
    {GROUP(video1080, video1080Buttons, VideoGroup::audio, audio),                   {{0, 1078}, {1, 1079}}},
    {GROUP(video1080, video1080Buttons, VideoGroup::dateStamp, dateStamp),           {{0, 1080}, {1, 1081}}},
    {GROUP(video1080, video1080Buttons, VideoGroup::movieWdr, movieWdr),             {{0, 1076}, {1, 1077}}},
    {GROUP(video1080, video1080Buttons, VideoGroup::loopRecording, loopRecording),    {{0, 1066}, {1, 1067}}},
    {GROUP(video720, video720Buttons, VideoGroup::movieQuality, movieQuality),       {{0, 2017}, {1, 2018}, {2, 3019}}},
    {GROUP(video720, video720Buttons, VideoGroup::movieCycle, movieCycle),           {{1, 2022}, {2, 2023}, {3, 1045}, {4, 1046}, {5, 1047}}},
    {GROUP(video720, video720Buttons, VideoGroup::audio, audio),                     {{0, 1025}, {1, 2026}}},
    {GROUP(video720, video720Buttons, VideoGroup::dateStamp, dateStamp),             {{0, 2028}, {1, 2029}}},
    {GROUP(video720, video720Buttons, VideoGroup::movieWdr, movieWdr),               {{0, 1034}, {1, 1035}}},
    {GROUP(video720, video720Buttons, VideoGroup::loopRecording, loopRecording),      {{0, 1036}, {1, 1037}}},
    {GROUP(video720, video720Buttons, VideoGroup::frameRate, frameRate),             {{0, 1043}, {1, 1044}}},
    {GROUP(photo, photoButtons, PhotoGroup::photoSize, photoSize),                   {{3, 1017}, {5, 1020}, {7, 1018}, {6, 1019}}},
    {GROUP(photo, photoButtons, PhotoGroup::photoQuality, photoQuality),             {{0, 3022}, {1, 3023}, {2, 3024}}},
    {GROUP(photo, photoButtons, PhotoGroup::photoStamp, photoStamp),                 {{0, 3026}, {1, 3027}}},
    {GROUP(photo, photoButtons, PhotoGroup::selfTimer, selfTimer),                   {{0, 3029}, {1, 4030}, {2, 3031}, {3, 2032}}},
    {GROUP(photo, photoButtons, PhotoGroup::continuousShot, continuousShot),         {{0, 3030}, {1, 4031}, {2, 3033}, {3, 2033}}},
};
// clang-format on

TEST(OptionGroups, EveryListedCodeShowsItsOwnButtonAndSurvivesCollect) {
  for (const ListedCodes& row : listedCodes) {
    ModelPages pages;
    // Start from the other end of the group so that every code has to move the check.
    row.group.show(pages, row.buttons.back().code);
    for (const CodeAndId& button : row.buttons) {
      SCOPED_TRACE(testing::Message() << row.group.name << " code " << button.code);
      row.group.show(pages, button.code);
      // show alone must already store the code; collect has not run yet.
      EXPECT_EQ(row.group.member(pages), button.code);
      const MemoryRadioButtons& buttons = row.group.buttons(pages);
      // Comparing the complete list catches an old button left checked, which gives two IDs, and a
      // missing check, which gives none. For dateFormat the check goes from 3018 in the setup to
      // 3026, 1027 and 3018 again for codes 0, 1 and 2.
      EXPECT_EQ(buttons.checkedInGroupOf(button.controlId), std::vector<int>{button.controlId});
      row.group.collect(pages);
      // The button and the code must still agree after collect: for photoSize, 1018 has to mean 7
      // although it stands third in its row.
      EXPECT_EQ(row.group.member(pages), button.code);
      EXPECT_EQ(buttons.checkedInGroupOf(button.controlId), std::vector<int>{button.controlId});
    }
  }
}

// The rows record three outcomes for a code without a button. After tvMode 1 then -1 the check is
// on 1026, still the button of code 1; after imageFlip 0 then 2 it has moved to 1040; after
// autoPowerOff 2 then 5 nothing is checked. The outcome can depend on the code as well as the
// group: autoPowerOff -1 checks 1028 instead.
struct UnlistedCode {
  GroupAccess group;
  int groupButton;      // any button of the group
  // Decides how much a row proves: where it differs from the collected code, as in movieCycle 5
  // then 0 ending on 2, the check must really have moved.
  std::int32_t before;  // a listed code shown first
  std::int32_t code;
  std::vector<int> checked;  // the group's checked buttons after showing `code`
  // Follows the check and not the code: videoType 7 leaves 2040 checked and is collected as 1.
  // Where `checked` is empty it is the code the group gets with nothing checked, 4 for
  // autoPowerOff.
  std::int32_t collected;
};

// clang-format off
const std::vector<UnlistedCode> unlistedCodes{
    {GROUP(general, generalButtons, GeneralGroup::dateFormat, dateFormat),             3026, 1, 3,  {1027}, 1},
    {GROUP(general, generalButtons, GeneralGroup::lightFrequency, lightFrequency),     1022, 1, 2,  {1023}, 1},
    {GROUP(general, generalButtons, GeneralGroup::tvMode, tvMode),                     3025, 1, -1, {1026}, 1},
    {GROUP(general, generalButtons, GeneralGroup::autoPowerOff, autoPowerOff),         1028, 2, 5,  {},     4},
    {GROUP(general, generalButtons, GeneralGroup::autoPowerOff, autoPowerOff),         1028, 2, -1, {1028}, 0},
    {GROUP(general, generalButtons, GeneralGroup::autoPowerOff, autoPowerOff),         1028, 2, 6,  {1028}, 0},
    {GROUP(general, generalButtons, GeneralGroup::imageFlip, imageFlip),               1039, 0, 2,  {1040}, 1},
    {GROUP(general, generalButtons, GeneralGroup::powerOnRecording, powerOnRecording), 2033, 0, 2,  {3034}, 1},
    {GROUP(general, generalButtons, GeneralGroup::powerOnRecording, powerOnRecording), 2033, 0, -1, {3034}, 1},
    {GROUP(general, generalButtons, GeneralGroup::videoType, videoType),               2038, 2, 7,  {2040}, 1},
    {GROUP(general, generalButtons, GeneralGroup::videoType, videoType),               2038, 0, -1, {2040}, 1},
    {GROUP(video1080, video1080Buttons, VideoGroup::movieQuality, movieQuality),     1063, 2, 3,  {1064}, 1},
    {GROUP(video1080, video1080Buttons, VideoGroup::movieQuality, movieQuality),     1063, 0, -1, {1064}, 1},
    {GROUP(video1080, video1080Buttons, VideoGroup::movieCycle, movieCycle),         1068, 5, 0,  {1069}, 2},
    {GROUP(video1080, video1080Buttons, VideoGroup::movieCycle, movieCycle),         1068, 1, -1, {1069}, 2},
    {GROUP(video1080, video1080Buttons, VideoGroup::movieCycle, movieCycle),         1068, 5, 6,  {1069}, 2},
    {GROUP(video1080, video1080Buttons, VideoGroup::audio, audio),                   1078, 0, 2,  {1079}, 1},
    {GROUP(video1080, video1080Buttons, VideoGroup::dateStamp, dateStamp),           1080, 0, -1, {1081}, 1},
    {GROUP(video1080, video1080Buttons, VideoGroup::movieWdr, movieWdr),             1076, 0, 2,  {1077}, 1},
    {GROUP(video1080, video1080Buttons, VideoGroup::loopRecording, loopRecording),    1066, 0, 2,  {1067}, 1},
    {GROUP(video720, video720Buttons, VideoGroup::movieQuality, movieQuality),       2017, 2, 3,  {2018}, 1},
    {GROUP(video720, video720Buttons, VideoGroup::movieCycle, movieCycle),           2022, 5, 0,  {2023}, 2},
    {GROUP(video720, video720Buttons, VideoGroup::audio, audio),                     1025, 0, -1, {2026}, 1},
    {GROUP(video720, video720Buttons, VideoGroup::dateStamp, dateStamp),             2028, 0, 2,  {2029}, 1},
    {GROUP(video720, video720Buttons, VideoGroup::movieWdr, movieWdr),               1034, 0, -1, {1035}, 1},
    {GROUP(video720, video720Buttons, VideoGroup::loopRecording, loopRecording),      1036, 0, -1, {1037}, 1},
    {GROUP(video720, video720Buttons, VideoGroup::frameRate, frameRate),             1043, 0, 2,  {1044}, 1},
    {GROUP(video720, video720Buttons, VideoGroup::frameRate, frameRate),             1043, 0, -1, {1044}, 1},
    {GROUP(photo, photoButtons, PhotoGroup::photoSize, photoSize),                   1017, 6, 0,  {1017}, 3},
    {GROUP(photo, photoButtons, PhotoGroup::photoSize, photoSize),                   1017, 6, 4,  {1017}, 3},
    {GROUP(photo, photoButtons, PhotoGroup::photoSize, photoSize),                   1017, 6, 8,  {1017}, 3},
    {GROUP(photo, photoButtons, PhotoGroup::photoQuality, photoQuality),             3022, 2, 3,  {3024}, 2},
    {GROUP(photo, photoButtons, PhotoGroup::photoStamp, photoStamp),                 3026, 0, 2,  {3026}, 0},
    {GROUP(photo, photoButtons, PhotoGroup::selfTimer, selfTimer),                   3029, 3, 4,  {3029}, 0},
    {GROUP(photo, photoButtons, PhotoGroup::selfTimer, selfTimer),                   3029, 3, -1, {3029}, 0},
    {GROUP(photo, photoButtons, PhotoGroup::continuousShot, continuousShot),         3030, 1, 4,  {2033}, 3},
    {GROUP(photo, photoButtons, PhotoGroup::continuousShot, continuousShot),         3030, 1, 5,  {4031}, 1},
    {GROUP(photo, photoButtons, PhotoGroup::continuousShot, continuousShot),         3030, 1, -1, {4031}, 1},
};
// clang-format on

TEST(OptionGroups, UnlistedCodesFollowTheirGroupsRule) {
  for (const UnlistedCode& row : unlistedCodes) {
    // Both codes go into the trace because a group can have several rows; autoPowerOff has three,
    // all starting from 2.
    SCOPED_TRACE(testing::Message() << row.group.name << " " << row.before << " then " << row.code);
    ModelPages pages;
    row.group.show(pages, row.before);
    row.group.show(pages, row.code);
    // The unlisted code is stored unchanged although no button stands for it, and it stays until
    // collect.
    EXPECT_EQ(row.group.member(pages), row.code);
    EXPECT_EQ(row.group.buttons(pages).checkedInGroupOf(row.groupButton), row.checked);
    row.group.collect(pages);
    // Here the unlisted code is lost: dateFormat 3 left 1027 checked, so the member goes from 3 to
    // 1.
    EXPECT_EQ(row.group.member(pages), row.collected);
  }
}

// collect gives a member a code even when no button of its group is checked. That code is not
// always the lowest: dateFormat gets 2 and movieCycle 5, while lightFrequency gets 0.
TEST(OptionGroups, GroupsWithNothingCheckedCollectTheirUnaskedButtonsCode) {
  ModelPages pages;
  pages.general.collect();
  pages.video1080.collect();
  pages.video720.collect();
  pages.photo.collect();

  const GeneralSettings& general = pages.general;
  // The extra parentheses around the braced lists are required, because the preprocessor would
  // otherwise split the macro arguments at their commas.
  EXPECT_EQ(
      (std::vector{general.dateFormat, general.lightFrequency, general.tvMode, general.autoPowerOff,
                   general.imageFlip, general.powerOnRecording, general.videoType}),
      (std::vector<std::int32_t>{2, 0, 0, 4, 0, 1, 2}));
  const Video1080Settings& fhd = pages.video1080;
  EXPECT_EQ((std::vector{fhd.movieQuality, fhd.movieCycle, fhd.audio, fhd.dateStamp, fhd.movieWdr,
                         fhd.loopRecording}),
            (std::vector<std::int32_t>{2, 5, 0, 0, 0, 0}));
  const Video720Settings& hd = pages.video720;
  EXPECT_EQ((std::vector{hd.movieQuality, hd.movieCycle, hd.audio, hd.dateStamp, hd.movieWdr,
                         hd.loopRecording, hd.frameRate}),
            (std::vector<std::int32_t>{2, 5, 0, 0, 0, 0, 0}));
  const PhotoSettings& photo = pages.photo;
  EXPECT_EQ((std::vector{photo.photoSize, photo.photoQuality, photo.photoStamp, photo.selfTimer,
                         photo.continuousShot}),
            (std::vector<std::int32_t>{6, 2, 0, 3, 3}));
}

// Follows movieCycle through a whole edit: showing 2 checks 1069, the clicks move the check to
// 1072 and then 1070, and collect turns 1070 into 3.
TEST(OptionGroups, AClickMovesTheCheckButTheMemberWaitsForCollect) {
  ModelPages pages;
  pages.video1080.show(VideoGroup::movieCycle, 2);
  pages.video1080Buttons.click(1072);  // "25Min"
  pages.video1080Buttons.click(1070);  // "10Min"
  EXPECT_EQ(pages.video1080Buttons.checkedInGroupOf(1068), std::vector<int>{1070});
  // Clicks touch the buttons alone, so the page still holds the code that was shown.
  EXPECT_EQ(pages.video1080.movieCycle, 2);
  pages.video1080.collect();
  EXPECT_EQ(pages.video1080.movieCycle, 3);
}

}  // namespace
}  // namespace kestro::test
