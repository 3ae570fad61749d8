"""The built program, run as a user runs it, with the camera simulated over USB."""

import datetime
import os
import pathlib
import subprocess
import tempfile
import time
import unittest

import kestro_driver as kd
import settings_files as sf

ABSENT_STATUS = "Please Plug KESTRO-HD Device!"
ABSENT_MESSAGE = "Please open correct USB device!"
# The message's second line says what detection saw; on an empty bus, no camera.
REFUSAL = ABSENT_MESSAGE + "\nNo USB device with vendor 0603 and product 8611 is connected."
PRESENT_STATUS = "KESTRO-HD Device Openned! PID: 8611,VID: 0603"
WRONG_SIZE = "Size is Incorrect!"
OPEN = "Open"
TABS = ["General Settings", "1080P Video Settings", "720P Video Settings", "Photo Settings",
        "Advanced Settings"]
SAVE = "Save As"


class ToolTest(unittest.TestCase):
    camera = True
    # Variables the program starts with, besides the tests' own.
    environment = {}

    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="kestro-e2e-"))
        kd.unplug_camera()
        if self.camera:
            kd.plug_camera()
        self.tool = kd.Tool(self.folder, self.start_arguments(), env=self.environment)
        self.addCleanup(self._stop)

    def start_arguments(self):
        """The command line the program starts with; files it names go into self.folder."""
        return []

    def _stop(self):
        output = self.tool.close()
        kd.unplug_camera()
        subprocess.run(["rm", "-rf", str(self.folder)], check=False)
        if output.strip():
            print(output)

    def write(self, name, data):
        path = self.folder / name
        path.write_bytes(data)
        return path

    def load(self, path):
        self.tool.press("Load")
        self.tool.answer_file_dialog(OPEN, path)

    def generate(self, path):
        self.tool.press("Generate")
        self.tool.answer_file_dialog(SAVE, path)

    def assert_no_temporary_files(self, folder=None):
        folder = folder or self.folder
        leftovers = [p.name for p in folder.iterdir() if p.name.endswith(".tmp")]
        self.assertEqual(leftovers, [])


class WithoutCamera(ToolTest):
    camera = False

    def test_both_commands_refuse_and_open_no_dialog(self):
        self.assertEqual(self.tool.status_text(), ABSENT_STATUS)
        for button in ("Load", "Generate"):
            self.tool.press(button)
            self.assertEqual(self.tool.take_message(), REFUSAL)
            self.assertFalse(self.tool.file_dialog_open(OPEN))
            self.assertFalse(self.tool.file_dialog_open(SAVE))
            self.assertEqual(self.tool.status_text(), ABSENT_STATUS)
        self.assertEqual(list(self.folder.iterdir()), [])

    def test_every_page_is_drawn_without_loading_an_svg_renderer(self):
        # The default theme's checked radio buttons are drawn from pre-rendered images: loading
        # the SVG renderer for them would cost the start-up about 8 MiB.
        for tab in TABS[1:] + TABS[:1]:
            self.tool.select_tab(tab)
        time.sleep(0.5)
        maps = pathlib.Path(f"/proc/{self.tool.process.pid}/maps").read_text()
        self.assertFalse("librsvg" in maps, "the SVG renderer is loaded")


class FirstGtkProgramOnTheDisplay(ToolTest):
    camera = False

    def setUp(self):
        # The visuals an earlier GTK program found and left on the root window are forgotten, so
        # that this start is the first on the display.
        subprocess.run(["xprop", "-root", "-remove", "GDK_VISUALS"], check=True)
        super().setUp()

    def test_starts_without_setting_up_opengl(self):
        # Setting up OpenGL to choose visuals would cost the start-up about 50 MiB.
        self.assertEqual(self.tool.status_text(), ABSENT_STATUS)
        maps = pathlib.Path(f"/proc/{self.tool.process.pid}/maps").read_text()
        self.assertFalse("libGLX" in maps, "OpenGL is loaded")


class WithCamera(ToolTest):

    def test_load_shows_the_file_and_generate_gives_it_back(self):
        original = sf.whole_file()
        source = self.write("source.bin", original)
        self.load(source)
        self.tool.wait_status("KESTRO Configuration! FW ver:V1.0")

        self.tool.select_tab("Photo Settings")
        self.assertTrue(self.tool.radio_checked("1280x960"))
        self.assertTrue(self.tool.radio_checked("Low"))
        self.tool.select_tab("General Settings")
        self.assertTrue(self.tool.radio_checked("MP4"))
        self.assertTrue(self.tool.radio_checked("DMY"))

        target = self.folder / "out.bin"
        self.generate(target)
        self.assertTrue(self.tool.no_message_within(1.0))
        written = target.read_bytes()
        self.assertEqual(written, sf.with_field(original, "videoTypeCopy",
                                                sf.SAMPLE["videoType"]))
        self.assertEqual(self.tool.status_text(), PRESENT_STATUS)
        self.assert_no_temporary_files()

    def test_body_only_file_is_written_back_whole(self):
        body = sf.body(firmware=b"FW-364")
        self.load(self.write("body.bin", body))
        self.tool.wait_status("KESTRO Configuration! FW ver:FW-364")
        target = self.folder / "whole.bin"
        self.generate(target)
        written = target.read_bytes()
        self.assertEqual(len(written), 380)
        self.assertEqual(written[:8], sf.SIGNATURE)
        self.assertEqual(written[-8:], sf.SIGNATURE)
        expected_body = sf.with_field(sf.SIGNATURE + body + sf.SIGNATURE, "videoTypeCopy",
                                      sf.SAMPLE["videoType"])
        self.assertEqual(written, expected_body)

    def test_wrong_sizes_are_refused_and_change_nothing(self):
        for size in (0, 363, 365, 379, 381):
            with self.subTest(size=size):
                self.load(self.write(f"size{size}.bin", bytes(size)))
                self.assertEqual(self.tool.take_message(), WRONG_SIZE)
                self.assertEqual(self.tool.status_text(), PRESENT_STATUS)
        self.tool.select_tab("Photo Settings")
        self.assertTrue(self.tool.radio_checked("2304x1536"))

    def test_cancelled_dialogs_change_nothing(self):
        self.tool.press("Load")
        self.tool.cancel_file_dialog(OPEN)
        self.assertTrue(self.tool.no_message_within(1.0))
        self.assertEqual(self.tool.status_text(), PRESENT_STATUS)
        self.tool.press("Generate")
        self.tool.cancel_file_dialog(SAVE)
        self.assertTrue(self.tool.no_message_within(1.0))
        self.assertEqual(list(self.folder.iterdir()), [])

    def test_generate_after_start_up_writes_the_defaults_and_the_clock(self):
        before = datetime.datetime.now()
        target = self.folder / "DIRUVAVER.bin"
        self.generate(target)
        written = target.read_bytes()
        self.assertEqual(written[:8], sf.SIGNATURE)
        self.assertEqual(written[-8:], sf.SIGNATURE)
        defaults = {"photoSize": 3, "photoStamp": 1, "video720Cycle": 2, "video720Audio": 1,
                    "video1080Cycle": 2, "video1080Audio": 1, "autoPowerOff": 1, "sharpness": 2,
                    "exposure": 6, "contrast": 2, "saturation": 2, "colorOption": 4}
        clock = ("clockYear", "clockMonth", "clockDay", "clockHour", "clockMinute", "clockSecond")
        expected = bytearray(380)
        expected[:8] = sf.SIGNATURE
        expected[-8:] = sf.SIGNATURE
        for name, value in defaults.items():
            expected = bytearray(sf.with_field(bytes(expected), name, value))
        for name in clock:
            expected = bytearray(sf.with_field(bytes(expected), name, sf.field(written, name)))
        self.assertEqual(written, bytes(expected))
        shown = datetime.datetime(*(sf.field(written, name) for name in clock))
        self.assertLessEqual(abs((shown - before).total_seconds()), 120)

    def test_overwriting_asks_first(self):
        target = self.write("DIRUVAVER.bin", b"old settings")
        self.generate(target)
        self.assertIn("already exists", self.tool.take_question(answer="Yes"))
        self.tool.no_message_within(1.0)
        self.assertEqual(len(target.read_bytes()), 380)

    def test_camera_unplugged_after_a_load_refuses_again(self):
        self.load(self.write("source.bin", sf.whole_file()))
        self.tool.wait_status("KESTRO Configuration! FW ver:V1.0")
        kd.unplug_camera()
        for button in ("Load", "Generate"):
            self.tool.press(button)
            self.assertEqual(self.tool.take_message(), REFUSAL)
            self.assertEqual(self.tool.status_text(), ABSENT_STATUS)
            self.assertFalse(self.tool.file_dialog_open(OPEN))
            self.assertFalse(self.tool.file_dialog_open(SAVE))


class FilesThatAreNotSettings(ToolTest):

    # The file chooser itself opens a folder instead of choosing it, so a folder never reaches
    # the commands from here; the file access tests cover it.
    def test_a_fifo_and_a_device_are_refused_without_hanging(self):
        fifo = self.folder / "pipe.bin"
        os.mkfifo(fifo)
        for path in (fifo, pathlib.Path("/dev/zero")):
            with self.subTest(path=path):
                self.load(path)
                self.assertEqual(self.tool.take_message(), f"{path} is not a regular file.")
                self.assertEqual(self.tool.status_text(), PRESENT_STATUS)


class FailingDisks(ToolTest):
    """Writes that fail for real: a full disk and a read-only one."""

    def mount(self, *args):
        subprocess.run(["mount", *args], check=True)
        self.addCleanup(subprocess.run, ["umount", "-l", args[-1]], check=False)

    def test_full_disk_keeps_the_old_file(self):
        disk = self.folder / "full"
        disk.mkdir()
        self.mount("-t", "tmpfs", "-o", "size=64k", "kestro-full", str(disk))
        target = disk / "DIRUVAVER.bin"
        old = sf.whole_file(firmware=b"OLD")
        target.write_bytes(old)
        try:
            with open(disk / "filler", "wb") as out:
                while True:
                    out.write(b"\0" * 512)
                    out.flush()
        except OSError:
            pass  # the disk is full
        self.generate(target)
        self.tool.take_question(answer="Yes")
        message = self.tool.take_message()
        self.assertIn(str(target), message)
        self.assertIn("No space left on device", message)
        self.assertEqual(target.read_bytes(), old)
        self.assert_no_temporary_files(disk)

    def test_read_only_disk_keeps_the_old_file(self):
        disk = self.folder / "readonly"
        disk.mkdir()
        target = disk / "DIRUVAVER.bin"
        old = sf.whole_file(firmware=b"OLD")
        target.write_bytes(old)
        self.mount("--bind", str(disk), str(disk))
        subprocess.run(["mount", "-o", "remount,bind,ro", str(disk)], check=True)
        self.generate(target)
        self.tool.take_question(answer="Yes")
        message = self.tool.take_message()
        self.assertIn(str(target), message)
        self.assertIn("Read-only file system", message)
        self.assertEqual(target.read_bytes(), old)
        self.assert_no_temporary_files(disk)


if __name__ == "__main__":
    unittest.main()
