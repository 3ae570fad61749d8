"""Builds settings files for the end-to-end tests."""

import random
import struct

SIGNATURE = b"Daraz008"
FIELD_OFFSETS = {  # body offsets of the int32 fields
    "photoSize": 168, "photoQuality": 172, "photoStamp": 176, "continuousShot": 184,
    "selfTimer": 188, "video720Quality": 196, "video720Cycle": 200,
    "video720LoopRecording": 204, "video720Wdr": 208, "video720Audio": 212,
    "video720DateStamp": 216, "video720FrameRate": 224, "video720TimeLapse": 228,
    "videoType": 232, "video1080Quality": 240, "video1080Cycle": 244,
    "video1080LoopRecording": 248, "video1080Wdr": 252, "video1080Audio": 256,
    "video1080DateStamp": 260, "video1080TimeLapse": 264, "videoTypeCopy": 268,
    "dateFormat": 284, "language": 288, "lightFrequency": 292, "tvMode": 296, "imageFlip": 304,
    "clockYear": 308, "clockMonth": 312, "clockDay": 316, "clockHour": 320, "clockMinute": 324,
    "clockSecond": 328, "autoPowerOff": 332, "powerOnRecording": 336, "sharpness": 340,
    "exposure": 344, "contrast": 348, "saturation": 352, "colorOption": 356, "whiteBalance": 360,
}
FIRMWARE_OFFSET = 40

# A valid, non-default setting in every field, so that a round trip through the pages shows
# that each one was shown and collected.
SAMPLE = {
    "photoSize": 7, "photoQuality": 2, "photoStamp": 0, "continuousShot": 2, "selfTimer": 3,
    "video720Quality": 2, "video720Cycle": 4, "video720LoopRecording": 1, "video720Wdr": 1,
    "video720Audio": 0, "video720DateStamp": 1, "video720FrameRate": 1, "video720TimeLapse": 3,
    "videoType": 2, "video1080Quality": 1, "video1080Cycle": 5, "video1080LoopRecording": 1,
    "video1080Wdr": 1, "video1080Audio": 0, "video1080DateStamp": 1, "video1080TimeLapse": 6,
    "videoTypeCopy": 77, "dateFormat": 2, "language": 4, "lightFrequency": 1, "tvMode": 1,
    "imageFlip": 1, "clockYear": 2021, "clockMonth": 7, "clockDay": 14, "clockHour": 9,
    "clockMinute": 41, "clockSecond": 5, "autoPowerOff": 3, "powerOnRecording": 1,
    "sharpness": 4, "exposure": 9, "contrast": 0, "saturation": 3, "colorOption": 6,
    "whiteBalance": 5,
}


def body(fields=None, firmware=b"V1.0", seed=7):
    """A 364-byte body: random bytes everywhere the tool does not look, then the fields."""
    fields = SAMPLE if fields is None else fields
    data = bytearray(random.Random(seed).randbytes(364))
    data[FIRMWARE_OFFSET:FIRMWARE_OFFSET + 32] = firmware.ljust(32, b"\0")
    for name, value in fields.items():
        struct.pack_into("<i", data, FIELD_OFFSETS[name], value)
    return bytes(data)


def whole_file(fields=None, firmware=b"V1.0", header=SIGNATURE, trailer=SIGNATURE):
    return header + body(fields, firmware) + trailer


def field(data, name):
    """A field of a 380-byte file."""
    return struct.unpack_from("<i", data, 8 + FIELD_OFFSETS[name])[0]


def with_field(data, name, value):
    out = bytearray(data)
    struct.pack_into("<i", out, 8 + FIELD_OFFSETS[name], value)
    return bytes(out)


# Every field at a value no control offers (the clock included), so that nothing a page reads
# can be shown as it is.
OUT_OF_RANGE = {name: -2**31 for name in FIELD_OFFSETS}
