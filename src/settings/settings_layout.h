#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kestro {

// The name under which the camera reads its settings file, at the top of its card.
inline constexpr std::string_view settingsFileName = "DIRUVAVER.bin";

inline constexpr std::size_t signatureSize = 8;
inline constexpr std::size_t bodySize = 364;
inline constexpr std::size_t imageSize = signatureSize + bodySize + signatureSize;
inline constexpr std::string_view signatureText = "Daraz008";

inline constexpr std::size_t firmwareVersionOffset = 40;
inline constexpr std::size_t firmwareVersionSize = 32;

// Every 32-bit field of the settings body that the tool shows or collects.
enum class Field {
  photoSize,
  photoQuality,
  photoStamp,
  continuousShot,
  selfTimer,
  video720Quality,
  video720Cycle,
  video720LoopRecording,
  video720Wdr,
  video720Audio,
  video720DateStamp,
  video720FrameRate,
  video720TimeLapse,
  videoType,
  video1080Quality,
  video1080Cycle,
  video1080LoopRecording,
  video1080Wdr,
  video1080Audio,
  video1080DateStamp,
  video1080TimeLapse,
  videoTypeCopy,
  dateFormat,
  language,
  lightFrequency,
  tvMode,
  imageFlip,
  clockYear,
  clockMonth,
  clockDay,
  clockHour,
  clockMinute,
  clockSecond,
  autoPowerOff,
  powerOnRecording,
  sharpness,
  exposure,
  contrast,
  saturation,
  colorOption,
  whiteBalance,
};

struct FieldInfo {
  Field field;
  std::string_view name;
  std::size_t offset;  // within the body; the file offset is 8 more
};

// The body layout, in body order. Each field is a little-endian int32.
inline constexpr std::array fieldTable{
    FieldInfo{Field::photoSize, "photoSize", 168},
    FieldInfo{Field::photoQuality, "photoQuality", 172},
    FieldInfo{Field::photoStamp, "photoStamp", 176},
    FieldInfo{Field::continuousShot, "continuousShot", 184},
    FieldInfo{Field::selfTimer, "selfTimer", 188},
    FieldInfo{Field::video720Quality, "video720Quality", 196},
    FieldInfo{Field::video720Cycle, "video720Cycle", 200},
    FieldInfo{Field::video720LoopRecording, "video720LoopRecording", 204},
    FieldInfo{Field::video720Wdr, "video720Wdr", 208},
    FieldInfo{Field::video720Audio, "video720Audio", 212},
    FieldInfo{Field::video720DateStamp, "video720DateStamp", 216},
    FieldInfo{Field::video720FrameRate, "video720FrameRate", 224},
    FieldInfo{Field::video720TimeLapse, "video720TimeLapse", 228},
    FieldInfo{Field::videoType, "videoType", 232},
    FieldInfo{Field::video1080Quality, "video1080Quality", 240},
    FieldInfo{Field::video1080Cycle, "video1080Cycle", 244},
    FieldInfo{Field::video1080LoopRecording, "video1080LoopRecording", 248},
    FieldInfo{Field::video1080Wdr, "video1080Wdr", 252},
    FieldInfo{Field::video1080Audio, "video1080Audio", 256},
    FieldInfo{Field::video1080DateStamp, "video1080DateStamp", 260},
    FieldInfo{Field::video1080TimeLapse, "video1080TimeLapse", 264},
    FieldInfo{Field::videoTypeCopy, "videoTypeCopy", 268},
    FieldInfo{Field::dateFormat, "dateFormat", 284},
    FieldInfo{Field::language, "language", 288},
    FieldInfo{Field::lightFrequency, "lightFrequency", 292},
    FieldInfo{Field::tvMode, "tvMode", 296},
    FieldInfo{Field::imageFlip, "imageFlip", 304},
    FieldInfo{Field::clockYear, "clockYear", 308},
    FieldInfo{Field::clockMonth, "clockMonth", 312},
    FieldInfo{Field::clockDay, "clockDay", 316},
    FieldInfo{Field::clockHour, "clockHour", 320},
    FieldInfo{Field::clockMinute, "clockMinute", 324},
    FieldInfo{Field::clockSecond, "clockSecond", 328},
    FieldInfo{Field::autoPowerOff, "autoPowerOff", 332},
    FieldInfo{Field::powerOnRecording, "powerOnRecording", 336},
    FieldInfo{Field::sharpness, "sharpness", 340},
    FieldInfo{Field::exposure, "exposure", 344},
    FieldInfo{Field::contrast, "contrast", 348},
    FieldInfo{Field::saturation, "saturation", 352},
    FieldInfo{Field::colorOption, "colorOption", 356},
    FieldInfo{Field::whiteBalance, "whiteBalance", 360},
};

struct ByteRange {
  std::size_t offset;  // within the body
  std::size_t size;
};

// Stretches of the body the tool never interprets; they travel from the loaded file to the
// written one byte for byte. The firmware version is read but never written, so it travels too.
inline constexpr std::array carriedRanges{
    ByteRange{0, 40},                                       // file 8-47
    ByteRange{firmwareVersionOffset, firmwareVersionSize},  // file 48-79
    ByteRange{72, 96},                                      // file 80-175
    ByteRange{180, 4},                                      // file 188-191
    ByteRange{192, 4},                                      // file 200-203
    ByteRange{220, 4},                                      // file 228-231
    ByteRange{236, 4},                                      // file 244-247
    ByteRange{272, 12},                                     // file 280-291
    ByteRange{300, 4},                                      // file 308-311
};

// The table lists the fields in the order of the enum, so a field's row is found by position.
constexpr bool fieldTableFollowsEnum() {
  for (std::size_t i = 0; i < fieldTable.size(); ++i) {
    if (fieldTable[i].field != static_cast<Field>(i)) {
      return false;
    }
  }
  return true;
}
static_assert(fieldTableFollowsEnum());
static_assert(fieldTable.size() == static_cast<std::size_t>(Field::whiteBalance) + 1);

constexpr std::size_t fieldOffset(Field field) {
  return fieldTable[static_cast<std::size_t>(field)].offset;
}

}  // namespace kestro
