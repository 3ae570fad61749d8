"""The window and kestro-settings write the same bytes for the same file and the same changes."""

import json
import os
import subprocess
import unittest

import kestro_driver as kd
import settings_files as sf
from e2e_test import ABSENT_STATUS, PRESENT_STATUS, REFUSAL, ToolTest

SETTINGS = os.environ.get("KESTRO_SETTINGS_PROGRAM", "")

# A file the window cannot show as it is: codes without a button, a list index and a slider
# position outside their tables, and a clock out of range.
ODD = dict(sf.SAMPLE, photoSize=4, dateFormat=3, autoPowerOff=5, continuousShot=7, language=10,
           video720TimeLapse=-1, exposure=20, sharpness=-3, clockYear=2051, videoType=9)


def terminal(*args, check=True):
    result = subprocess.run([SETTINGS, *map(str, args)], capture_output=True, text=True)
    if check and result.returncode != 0:
        raise AssertionError(f"kestro-settings {args}: {result.returncode}\n{result.stderr}")
    return result


class WindowAndTerminal(ToolTest):
    """Each test starts a fresh window, as the terminal tool does for each file."""

    def load_and_wait(self, path):
        self.load(path)
        self.tool.wait_status("KESTRO Configuration! FW ver:V1.0")

    def test_same_clicks_and_generate_write_what_set_writes(self):
        source = self.write("source.bin", sf.whole_file())
        self.load_and_wait(source)
        clicks = [
            ("General Settings", "NTSC", "general.tv_mode"),
            ("General Settings", "45s", "general.auto_power_off"),
            ("General Settings", "AVI", "general.video_type"),
            ("1080P Video Settings", "10Min", "video1080.movie_cycle"),
            ("1080P Video Settings", "Super", "video1080.movie_quality"),
            ("720P Video Settings", "60FPS", "video720.frame_rate"),
            ("Photo Settings", "640x480", "photo.photo_size"),
            ("Photo Settings", "Normal", "photo.photo_quality"),
        ]
        for tab, label, _ in clicks:
            self.tool.select_tab(tab)
            self.tool.click_radio(label)
        by_window = self.folder / "window.bin"
        self.generate(by_window)
        self.assertTrue(self.tool.no_message_within(1.0))

        by_terminal = self.folder / "terminal.bin"
        terminal("set", source, *(f"{key}={label}" for _, label, key in clicks), "-o", by_terminal)
        self.assertEqual(by_terminal.read_bytes(), by_window.read_bytes())
        self.assertEqual(source.read_bytes(), sf.whole_file(), "the source was left alone")

    def test_set_without_changes_writes_what_load_then_generate_write(self):
        # A whole 380-byte file, and a 364-byte body without its header.
        for name, data in (("odd.bin", sf.whole_file(fields=ODD)),
                           ("body.bin", sf.body(fields=ODD))):
            with self.subTest(name):
                source = self.write(name, data)
                self.load_and_wait(source)
                by_window = self.folder / f"window-{name}"
                self.generate(by_window)
                by_terminal = self.folder / f"terminal-{name}"
                terminal("set", source, "-o", by_terminal)
                self.assertEqual(by_terminal.read_bytes(), by_window.read_bytes())

    def test_saved_profile_is_the_exported_one_and_applying_matches_apply(self):
        source = self.write("source.bin", sf.whole_file(fields=ODD))
        self.load_and_wait(source)
        saved = self.folder / "saved.json"
        self.tool.press("Save profile...")
        self.tool.answer_file_dialog("Save Profile", saved)
        self.assertTrue(self.tool.no_message_within(1.0))
        self.assertEqual(saved.read_text(), terminal("export", source).stdout)

        profile = self.write("partial.json", json.dumps(
            {"video1080.audio": "ON", "advanced.exposure": "+0.3", "general.language": "Italy",
             "video720.time_lapse": "5s", "general.clock": "2030-06-01T08:09:10"}).encode())
        self.tool.press("Apply profile...")
        self.tool.answer_file_dialog("Apply Profile", profile)
        self.assertTrue(self.tool.no_message_within(1.0))
        by_window = self.folder / "window.bin"
        self.generate(by_window)

        copy = self.write("copy.bin", source.read_bytes())
        self.assertIn("copy.bin: written", terminal("apply", profile, copy).stdout)
        self.assertEqual(copy.read_bytes(), by_window.read_bytes())

    def test_a_bad_profile_in_the_window_says_why_and_changes_nothing(self):
        source = self.write("source.bin", sf.whole_file())
        self.load_and_wait(source)
        profile = self.write("bad.json", b'{"video1080.audio": 1}')
        self.tool.press("Apply profile...")
        self.tool.answer_file_dialog("Apply Profile", profile)
        message = self.tool.take_message()
        self.assertIn("bad.json", message)
        self.assertIn("video1080.audio", message)
        by_window = self.folder / "window.bin"
        self.generate(by_window)
        self.assertEqual(by_window.read_bytes(), sf.with_field(sf.whole_file(), "videoTypeCopy",
                                                               sf.SAMPLE["videoType"]))


class FileOnTheCommandLine(ToolTest):
    """`kestro-config FILE` loads FILE at start-up, through Load's camera check and messages."""

    content = sf.whole_file(firmware=b"V2.7")

    def start_arguments(self):
        return [str(self.write("start.bin", self.content))]

    def test_start_up_with_a_file(self):
        self.tool.wait_status("KESTRO Configuration! FW ver:V2.7")
        self.tool.select_tab("Photo Settings")
        self.assertTrue(self.tool.radio_checked("1280x960"))
        target = self.folder / "out.bin"
        self.generate(target)
        self.assertEqual(target.read_bytes(),
                         sf.with_field(self.content, "videoTypeCopy", sf.SAMPLE["videoType"]))


class NonUtf8FileOnTheCommandLine(FileOnTheCommandLine):
    """A name that is not UTF-8 (here the byte 0xFF) is loaded as the bytes it is."""

    def start_arguments(self):
        return [os.fsencode(self.write("D\udcff.bin", self.content))]


class WrongSizeFileOnTheCommandLine(FileOnTheCommandLine):
    content = bytes(100)

    def test_start_up_with_a_file(self):
        self.assertEqual(self.tool.take_message(), "Size is Incorrect!")
        self.assertEqual(self.tool.status_text(), PRESENT_STATUS)


class FileOnTheCommandLineWithoutCamera(FileOnTheCommandLine):
    camera = False

    def test_start_up_with_a_file(self):
        self.assertEqual(self.tool.take_message(), REFUSAL)
        self.assertEqual(self.tool.status_text(), ABSENT_STATUS)


class CameraQuestion(unittest.TestCase):
    """`kestro-settings camera` answers with its exit status, using the window's detection."""

    def test_plugged_in_and_not(self):
        kd.unplug_camera()
        self.addCleanup(kd.unplug_camera)
        cases = [(None, 1, "No KESTRO-HD camera is plugged in.\n"),
                 (("0603", "8611"), 0, "KESTRO-HD camera plugged in (PID: 8611, VID: 0603).\n"),
                 (("0603", "8612"), 1, "No KESTRO-HD camera is plugged in.\n")]
        for ids, status, answer in cases:
            with self.subTest(ids=ids):
                kd.unplug_camera()
                if ids:
                    kd.plug_camera(vendor=ids[0], product=ids[1])
                result = terminal("camera", check=False)
                self.assertEqual((result.returncode, result.stdout), (status, answer))


if __name__ == "__main__":
    unittest.main()
