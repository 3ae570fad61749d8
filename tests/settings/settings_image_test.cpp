/*
 * Checks a 380-byte settings image: an 8-byte signature, a 364-byte body of 4-byte fields and
 * carried ranges, and a second signature. The tests change an image through reset, load or a body
 * field, and mostly compare its complete file bytes with bytes built by the helpers here, so a
 * stray write shows. load goes by length: 380 bytes replace everything, 364 replace the body, and
 * the other lengths tried are refused. Offsets in the layout table count from the start of the
 * body, while those written out in the tests count from the start of the file and are 8 larger.
 */
#include "settings/settings_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace kestro {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Distinct-looking bytes, different for each seed, so a byte that lands in the wrong place shows.
Bytes pattern(std::size_t size, std::uint8_t seed) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) {
    // Neighbouring bytes differ by 7 modulo 256, so a shift by one byte shows; seed 42 starts 42,
    // 49, 56. Two different seeds differ at every index.
    bytes[i] = static_cast<std::uint8_t>(i * 7 + seed);
  }
  return bytes;
}

// Returns a copy, so a snapshot taken before a load can be compared with the image afterwards.
Bytes fileBytes(const SettingsImage& image) {
  const auto bytes = image.fileBytes();
  return Bytes(bytes.begin(), bytes.end());
}

Bytes signature() {
  return Bytes(signatureText.begin(), signatureText.end());
}

Bytes concat(const Bytes& a, const Bytes& b, const Bytes& c) {
  Bytes out = a;
  out.insert(out.end(), b.begin(), b.end());
  out.insert(out.end(), c.begin(), c.end());
  return out;
}

TEST(SettingsLayout, FieldsAndCarriedRangesCoverTheBodyExactlyOnce) {
  std::array<int, bodySize> owners{};
  std::size_t previousFieldOffset = 0;
  std::set<std::string_view> names;
  for (const FieldInfo& info : fieldTable) {
    EXPECT_EQ(info.offset % 4, 0u) << info.name;
    // Equal offsets get past this check and are caught by the ownership count below.
    EXPECT_GE(info.offset, previousFieldOffset) << info.name << " is out of body order";
    EXPECT_TRUE(names.insert(info.name).second) << info.name << " is listed twice";
    previousFieldOffset = info.offset;
    // Has to be fatal, because the loop below would otherwise write past the end of owners.
    ASSERT_LE(info.offset + 4, bodySize) << info.name;
    for (std::size_t i = 0; i < 4; ++i) {
      ++owners[info.offset + i];
    }
  }
  for (const ByteRange& range : carriedRanges) {
    ASSERT_LE(range.offset + range.size, bodySize);
    for (std::size_t i = 0; i < range.size; ++i) {
      ++owners[range.offset + i];
    }
  }
  for (std::size_t i = 0; i < bodySize; ++i) {
    // A count of 0 is a byte that neither a field nor a range owns, and 2 is an overlap.
    EXPECT_EQ(owners[i], 1) << "body byte " << i;
  }
}

TEST(SettingsImage, ResetWritesSignaturesAroundAZeroBody) {
  SettingsImage image;
  // A new image is all zeros, signatures included, until reset is called.
  EXPECT_EQ(fileBytes(image), Bytes(imageSize, 0));

  // Fills the image first, so that reset has to clear old bytes and cannot pass by leaving zeros
  // in place.
  ASSERT_EQ(image.load(pattern(imageSize, 1)), LoadResult::wholeFile);
  image.reset();
  EXPECT_EQ(fileBytes(image), concat(signature(), Bytes(bodySize, 0), signature()));
}

TEST(SettingsImage, FieldsAreLittleEndianSignedAtTheirFileOffsets) {
  struct Case {
    Field field;
    std::int32_t value;
    // Includes the 8 signature bytes in front of the body: photoSize at 176 is at body offset 168.
    std::ptrdiff_t fileOffset;
    // Least significant byte first: 2015 is 0x7DF and is stored as DF 07 00 00.
    std::array<std::uint8_t, 4> stored;
  };
  const Case cases[] = {
      {Field::photoSize, 3, 176, {0x03, 0x00, 0x00, 0x00}},
      {Field::exposure, 0x01020304, 352, {0x04, 0x03, 0x02, 0x01}},
      {Field::language, -1, 296, {0xFF, 0xFF, 0xFF, 0xFF}},
      {Field::clockYear, 2015, 316, {0xDF, 0x07, 0x00, 0x00}},
      {Field::whiteBalance, INT32_MIN, 368, {0x00, 0x00, 0x00, 0x80}},
  };
  for (const Case& c : cases) {
    SettingsImage image;
    image.reset();
    image.body().set(c.field, c.value);
    EXPECT_EQ(image.body().get(c.field), c.value);
    // Those four bytes hold the value, and nothing else changed.
    Bytes expected = concat(signature(), Bytes(bodySize, 0), signature());
    std::copy(c.stored.begin(), c.stored.end(), expected.begin() + c.fileOffset);
    // Looking the name up by enum value relies on fieldTable being in the order of Field.
    EXPECT_EQ(fileBytes(image), expected) << fieldTable[static_cast<std::size_t>(c.field)].name;
  }
}

// Where each field lies in the file, written out from the file format and not from the layout
// table, so that two fields swapped there (consistently, in both directions) cannot pass.
TEST(SettingsImage, EveryFieldLiesAtItsOwnFileOffset) {
  // clang-format off
  const std::pair<Field, std::ptrdiff_t> fileOffsets[] = {
      {Field::photoSize, 176},              {Field::photoQuality, 180},
      {Field::photoStamp, 184},             {Field::continuousShot, 192},
      {Field::selfTimer, 196},              {Field::video720Quality, 204},
      {Field::video720Cycle, 208},          {Field::video720LoopRecording, 212},
      {Field::video720Wdr, 216},            {Field::video720Audio, 220},
      {Field::video720DateStamp, 224},      {Field::video720FrameRate, 232},
      {Field::video720TimeLapse, 236},      {Field::videoType, 240},
      {Field::video1080Quality, 248},       {Field::video1080Cycle, 252},
      {Field::video1080LoopRecording, 256}, {Field::video1080Wdr, 260},
      {Field::video1080Audio, 264},         {Field::video1080DateStamp, 268},
      {Field::video1080TimeLapse, 272},     {Field::videoTypeCopy, 276},
      {Field::dateFormat, 292},             {Field::language, 296},
      {Field::lightFrequency, 300},         {Field::tvMode, 304},
      {Field::imageFlip, 312},              {Field::clockYear, 316},
      {Field::clockMonth, 320},             {Field::clockDay, 324},
      {Field::clockHour, 328},              {Field::clockMinute, 332},
      {Field::clockSecond, 336},            {Field::autoPowerOff, 340},
      {Field::powerOnRecording, 344},       {Field::sharpness, 348},
      {Field::exposure, 352},               {Field::contrast, 356},
      {Field::saturation, 360},             {Field::colorOption, 364},
      {Field::whiteBalance, 368},
  };
  // clang-format on
  ASSERT_EQ(std::size(fileOffsets), fieldTable.size());
  SettingsImage image;
  image.reset();
  // Every field at once, each with a value of its own, so that any field off its place shows.
  for (const auto& [field, fileOffset] : fileOffsets) {
    // The offset makes each value unique, and the top byte 0x5A makes the fourth byte count too:
    // photoSize at 176 gets 0x5A0000B0, stored as B0 00 00 5A.
    image.body().set(field, 0x5A000000 + static_cast<std::int32_t>(fileOffset));
  }
  // Taken after all the sets, so a field that overwrites part of another is caught.
  const Bytes file = fileBytes(image);
  for (const auto& [field, fileOffset] : fileOffsets) {
    const std::int32_t value = 0x5A000000 + static_cast<std::int32_t>(fileOffset);
    const Bytes stored(file.begin() + fileOffset, file.begin() + fileOffset + 4);
    EXPECT_EQ(
        stored,
        (Bytes{static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
               static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)}))
        << fieldTable[static_cast<std::size_t>(field)].name << " at file offset " << fileOffset;
  }
}

TEST(SettingsImage, LoadRefusesEveryOtherLengthAndKeepsTheImage) {
  // Besides 0 and 8, these are the neighbours of the accepted lengths 364 and 380, and 372, a body
  // with a single signature.
  for (const std::size_t size : {0u, 8u, 363u, 365u, 372u, 379u, 381u}) {
    SettingsImage image;
    image.reset();
    ASSERT_EQ(image.load(pattern(imageSize, 5)), LoadResult::wholeFile);
    const Bytes before = fileBytes(image);
    // Seed 9 differs from seed 5 at every index, so even a partial copy would show in the
    // comparison below.
    EXPECT_EQ(image.load(pattern(size, 9)), LoadResult::wrongSize) << size;
    EXPECT_EQ(fileBytes(image), before) << size;
  }
}

TEST(SettingsImage, WholeFileReplacesEverythingForeignSignaturesIncluded) {
  SettingsImage image;
  image.reset();
  Bytes file = pattern(imageSize, 3);
  std::copy_n("Other123", 8, file.begin());
  // Copied by count, because this text starts with a zero byte and a string function would stop
  // there. load has to accept signatures other than signatureText.
  std::copy_n("\x00\xFFxyzabc", 8, file.end() - 8);
  EXPECT_EQ(image.load(file), LoadResult::wholeFile);
  EXPECT_EQ(fileBytes(image), file);
}

TEST(SettingsImage, BodyOnlyKeepsTheSignaturesAlreadyThere) {
  const Bytes body = pattern(bodySize, 11);

  SettingsImage fresh;
  fresh.reset();
  EXPECT_EQ(fresh.load(body), LoadResult::bodyOnly);
  EXPECT_EQ(fileBytes(fresh), concat(signature(), body, signature()));

  // The signatures now come from an earlier whole file, and a body-only load must keep those and
  // not put signatureText back.
  SettingsImage afterWholeFile;
  afterWholeFile.reset();
  const Bytes earlier = pattern(imageSize, 200);
  ASSERT_EQ(afterWholeFile.load(earlier), LoadResult::wholeFile);
  EXPECT_EQ(afterWholeFile.load(body), LoadResult::bodyOnly);
  EXPECT_EQ(fileBytes(afterWholeFile), concat(Bytes(earlier.begin(), earlier.begin() + 8), body,
                                              Bytes(earlier.end() - 8, earlier.end())));
}

// Collecting the pages writes every field; whatever the loaded file held anywhere else must come
// out again untouched, for both file sizes.
TEST(SettingsImage, WritingEveryFieldLeavesCarriedBytesAsLoaded) {
  for (const std::size_t size : {imageSize, bodySize}) {
    SettingsImage image;
    image.reset();
    const Bytes file = pattern(size, 42);
    ASSERT_NE(image.load(file), LoadResult::wrongSize);
    for (const FieldInfo& info : fieldTable) {
      image.body().set(info.field, -7);
    }
    const Bytes bytes = fileBytes(image);
    // Where the body starts in the loaded bytes: at 8 in a whole file, at 0 in a body alone. The
    // image has it at 8 either way.
    const std::size_t bodyInFile = size == imageSize ? signatureSize : 0;
    for (const ByteRange& range : carriedRanges) {
      for (std::size_t i = range.offset; i < range.offset + range.size; ++i) {
        EXPECT_EQ(bytes[signatureSize + i], file[bodyInFile + i]) << size << ": body byte " << i;
      }
    }
  }
}

TEST(SettingsImage, FirmwareVersionTextStopsAtZeroAndSignExtends) {
  struct Case {
    std::string_view name;
    Bytes firmware;
    // Bytes are widened as signed values: 0xE9 is negative and becomes 0xFFE9, not 0x00E9, while
    // bytes below 0x80 keep their value.
    std::u16string text;
  };
  const Case cases[] = {
      {"plain", {'V', '1', '.', '4', '6', 0, 'x'}, u"V1.46"},
      {"starts with zero", {0, 'V', '1'}, u""},
      {"all zero", {}, u""},
      {"high bytes", {'A', 0xE9, 0x80, 0xFF}, u"A\uFFE9\uFF80\uFFFF"},
      {"32 non-zero bytes", Bytes(32, 'a'), std::u16string(32, u'a')},
  };
  for (const Case& c : cases) {
    // Bytes that a case leaves out stay zero, so a short text ends where its own bytes do.
    Bytes body(bodySize, 0);
    std::copy(c.firmware.begin(), c.firmware.end(),
              body.begin() + static_cast<std::ptrdiff_t>(firmwareVersionOffset));
    // Non-zero bytes right after the field must not leak into the text.
    body[firmwareVersionOffset + firmwareVersionSize] = 'z';
    SettingsImage image;
    image.reset();
    ASSERT_EQ(image.load(body), LoadResult::bodyOnly);
    EXPECT_EQ(image.firmwareVersionText(), c.text) << c.name;
  }
}

}  // namespace
}  // namespace kestro
