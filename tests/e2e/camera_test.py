"""The camera at hand: the indicator beside the status line follows plugging and unplugging, the
file dialogs start on the camera's card, a refusal says why, and kestro-settings camera says where
the card is. The card is a small tmpfs mounted in the tests' private mount namespace, and the
simulated camera gets a block device with its device numbers."""

import json
import os
import pathlib
import subprocess
import unittest

import kestro_driver as kd
import settings_files as sf
from accessibility_test import Listener
from e2e_test import ABSENT_MESSAGE, ABSENT_STATUS, ToolTest
from window_and_terminal_test import terminal

LOADED_STATUS = "KESTRO Configuration! FW ver:V1.0"
NOT_CONNECTED = "Camera not connected"
NO_CARD = "Camera connected, card not mounted"
NO_CAMERA_SEEN = "No USB device with vendor 0603 and product 8611 is connected."
OTHER_PRODUCT = (NO_CAMERA_SEEN + " A device of vendor 0603 with product 8612 is connected: "
                 "it is not this camera model.")
UNREADABLE = "The USB device list could not be read: Not a directory."


def card_text(mount):
    return f"Camera connected: card at {mount}"


def make_device_list_unreadable():
    """A file where the folder of USB devices should be: the list cannot be read."""
    kd.unplug_camera()
    kd.USB_DEVICES.parent.mkdir(parents=True)
    kd.USB_DEVICES.write_text("")


class WithCard(ToolTest):
    """Each test mounts a card for the camera; whether the camera is plugged in at the start is
    the class's `camera`."""

    def setUp(self):
        super().setUp()
        self.card = self.folder / "CAM CARD"
        self.card.mkdir()
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=1m", "kestro-card", str(self.card)],
                       check=True)
        self.addCleanup(subprocess.run, ["umount", "-l", str(self.card)], check=False)

    def plug_with_card(self):
        kd.plug_camera()
        kd.plug_card(self.card)


class IndicatorWithoutCameraAtStart(WithCard):
    camera = False

    def test_indicator_follows_plugging_and_unplugging(self):
        indicator = self.tool.camera_indicator()
        kd.wait_for(lambda: indicator.name == NOT_CONNECTED, "the camera to be not connected")
        renamed = Listener(self, "object:property-change:accessible-name",
                           lambda e: e.source == indicator)
        steps = [
            (self.plug_with_card, card_text(self.card)),
            (kd.unplug_camera, NOT_CONNECTED),
            (kd.plug_camera, NO_CARD),
            (lambda: kd.plug_card(self.card), card_text(self.card)),
        ]
        for step, expected in steps:
            with self.subTest(expected=expected):
                step()
                kd.wait_for(lambda: indicator.name == expected, repr(expected))
                kd.wait_for(lambda: expected in [e.any_data for e in renamed.heard()],
                            f"{expected!r} announced")
        self.assertEqual(self.tool.status_text(), ABSENT_STATUS, "the status line stays")


class TwoClicks(WithCard):

    def test_load_opens_the_cards_file_and_generate_writes_it_back(self):
        on_card = self.card / "DIRUVAVER.bin"
        on_card.write_bytes(sf.whole_file())
        kd.plug_card(self.card)
        indicator = self.tool.camera_indicator()
        kd.wait_for(lambda: indicator.name == card_text(self.card), "the card")

        self.tool.press("Load")
        self.tool.confirm_file_dialog("Open")
        self.tool.wait_status(LOADED_STATUS)

        self.tool.select_tab("Photo Settings")
        self.tool.click_radio("640x480")
        self.tool.press("Generate")
        self.tool.confirm_file_dialog("Save As")
        self.assertIn("already exists", self.tool.take_question(answer="Yes"))
        self.assertTrue(self.tool.no_message_within(1.0))
        # What the terminal tool writes for the same file and change.
        original = self.write("original.bin", sf.whole_file())
        expected = self.folder / "expected.bin"
        terminal("set", original, "photo.photo_size=640x480", "-o", expected)
        self.assertEqual(on_card.read_bytes(), expected.read_bytes())
        self.assertEqual(sorted(p.name for p in self.card.iterdir()), ["DIRUVAVER.bin"])


class OneClick(WithCard):

    def test_the_link_under_the_indicator_loads_the_cards_file(self):
        link_text = "Load DIRUVAVER.bin from the card"
        on_card = self.card / "DIRUVAVER.bin"
        kd.plug_card(self.card)
        indicator = self.tool.camera_indicator()
        kd.wait_for(lambda: indicator.name == card_text(self.card), "the card")
        self.assertEqual(self.tool.showing_named(link_text), [], "no file, no link")

        on_card.write_bytes(sf.whole_file())
        # The link is a button to a screen reader, as GTK makes it.
        self.tool.press(link_text)
        self.tool.wait_status(LOADED_STATUS)
        self.assertTrue(self.tool.no_message_within(1.0))
        self.assertEqual(indicator.name, card_text(self.card))

        on_card.unlink()
        kd.wait_for(lambda: not self.tool.showing_named(link_text), "the link to go")


class RefusedEject(WithCard):
    """A system bus without UDisks: the eject is refused in a message box that says why and what
    to type instead, and the card stays mounted with its file whole."""
    environment = {"DBUS_SYSTEM_BUS_ADDRESS": "unix:path=/nonexistent/kestro-system-bus"}

    def test_the_message_says_why_and_the_card_stays_mounted(self):
        on_card = self.card / "DIRUVAVER.bin"
        on_card.write_bytes(sf.whole_file())
        kd.plug_card(self.card)
        indicator = self.tool.camera_indicator()
        kd.wait_for(lambda: indicator.name == card_text(self.card), "the card")

        self.tool.press("Eject")
        message = self.tool.take_message().splitlines()
        self.assertEqual(message[:2], [
            "This system has no UDisks service to eject the card with.",
            f"To unmount it by hand: umount '{self.card}'"])
        self.assertEqual(len(message), 3, "then the system's own words")
        self.assertTrue(os.path.ismount(self.card))
        self.assertEqual(on_card.read_bytes(), sf.whole_file())
        self.assertEqual(indicator.name, card_text(self.card))
        # Offered again, for once the reason is dealt with.
        self.assertTrue(self.tool.showing_named("Eject"))
        self.assertFalse(self.tool.exited())


class Refusals(ToolTest):
    camera = False

    def test_a_refusal_says_what_was_seen(self):
        cases = [
            (kd.unplug_camera, [ABSENT_MESSAGE + "\n" + NO_CAMERA_SEEN]),
            (lambda: kd.plug_camera(product="8612"), [ABSENT_MESSAGE + "\n" + OTHER_PRODUCT]),
            (make_device_list_unreadable,
             ["Fail to Get Device List", ABSENT_MESSAGE + "\n" + UNREADABLE]),
        ]
        for make_tree, messages in cases:
            with self.subTest(messages=messages):
                make_tree()
                self.tool.press("Load")
                self.assertEqual([self.tool.take_message() for _ in messages], messages)
                self.assertEqual(self.tool.status_text(), ABSENT_STATUS)


class Terminal(unittest.TestCase):
    """kestro-settings camera: where the card is, as text and as JSON, and why there is no
    camera."""

    def setUp(self):
        kd.unplug_camera()
        self.addCleanup(kd.unplug_camera)

    def test_the_card_and_its_file(self):
        card = pathlib.Path(subprocess.run(["mktemp", "-d"], check=True, capture_output=True,
                                           text=True).stdout.strip())
        self.addCleanup(subprocess.run, ["rm", "-rf", str(card)], check=False)
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=1m", "kestro-card", str(card)],
                       check=True)
        self.addCleanup(subprocess.run, ["umount", "-l", str(card)], check=False)
        kd.plug_camera()
        kd.plug_card(card)
        present = "KESTRO-HD camera plugged in (PID: 8611, VID: 0603).\n"

        result = terminal("camera")
        self.assertEqual(result.stdout, present + f"Card mounted at {card}\n")
        (card / "DIRUVAVER.bin").write_bytes(sf.whole_file())
        result = terminal("camera")
        self.assertEqual(result.stdout, present + f"Card mounted at {card}\n"
                         f"Settings file: {card}/DIRUVAVER.bin\n")
        self.assertEqual(json.loads(terminal("camera", "--json").stdout), {
            "connected": True, "product": "8611", "vendor": "0603",
            "cards": [{"mount": str(card), "settings_file": f"{card}/DIRUVAVER.bin"}]})

    def test_why_there_is_no_camera(self):
        cases = [
            (kd.unplug_camera, NO_CAMERA_SEEN + "\n"),
            (lambda: kd.plug_camera(product="8612"), OTHER_PRODUCT + "\n"),
            (make_device_list_unreadable, "Fail to Get Device List\n" + UNREADABLE + "\n"),
        ]
        for make_tree, stderr in cases:
            with self.subTest(stderr=stderr):
                make_tree()
                result = terminal("camera", check=False)
                self.assertEqual((result.returncode, result.stdout, result.stderr),
                                 (1, "No KESTRO-HD camera is plugged in.\n", stderr))
                result = terminal("camera", "--json", check=False)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(json.loads(result.stdout), {
                    "connected": False, "product": "8611", "vendor": "0603",
                    "explanation": stderr.splitlines()[-1]})


if __name__ == "__main__":
    unittest.main()
