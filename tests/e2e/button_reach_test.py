"""Every button of the window within reach of the pointer on a laptop screen, with and without
the information bar that a file the pages cannot show brings up."""

import os
import subprocess
import time

import kestro_driver as kd
import pyatspi
import settings_files as sf
from e2e_test import OPEN, SAVE, ToolTest

SETTINGS = os.environ.get("KESTRO_SETTINGS_PROGRAM", "")
LOADED_STATUS = "KESTRO Configuration! FW ver:V1.0"


class ButtonsWithinReach(ToolTest):

    def extents(self, node):
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.x + box.width, box.y + box.height

    def assert_inside(self, inner, outer, what):
        left, top, right, bottom = inner
        self.assertTrue(outer[0] <= left < right <= outer[2] and outer[1] <= top < bottom
                        <= outer[3], f"{what} at {inner} is not inside {outer}")

    def bar(self):
        """The information bar: the panel that holds its Close button."""
        return [n.parent for n in self.tool._showing(
            lambda n: n.getRoleName() == "push button" and n.name == "Close")]

    def click(self, label, in_bar=False):
        """Clicks the button, of the bar or else of the window, at its place on the screen after
        checking that the place is inside the window and the window inside the screen."""
        frame = self.tool._frame()
        button, = [n for n in self.tool._showing(
            lambda n: n.getRoleName() == "push button" and n.name == label)
            if any(sibling.name == "Close" for sibling in n.parent) == in_bar]
        window = self.extents(frame)
        self.assert_inside(window, self.screen, "the window")
        self.assert_inside(self.extents(button), window, f"{label!r}")
        kd.click_at(*kd.centre(button))

    def escape_dialog(self):
        """Waits for the dialog a click opened, returns its title and closes it with Escape."""
        dialog = kd.wait_for(lambda: [
            child for child in self.tool.app
            if child is not None and child.name != self.tool.title and kd.showing(child)
        ], "a dialog")[0]
        title = dialog.name
        window = kd.wait_for(lambda: kd.windows_named(title), f"the {title!r} window")[0]
        time.sleep(0.5)
        kd.xdotool("windowfocus", "--sync", window)
        kd.xdotool("key", "Escape")
        kd.wait_for(lambda: not kd.windows_named(title), f"the {title!r} dialog to close")
        return title

    def test_every_button_is_clicked_with_the_bar_and_without(self):
        width, height = map(int, kd.xdotool("getdisplaygeometry").split())
        self.assertEqual((width, height), (1366, 768))
        self.screen = (0, 0, width, height)
        source = self.write("odd.bin", sf.whole_file(fields=sf.OUT_OF_RANGE))
        self.load(source)
        self.tool.wait_status(LOADED_STATUS)
        kd.wait_for(self.bar, "the information bar")
        # What a changed control tells a screen reader names the loaded value in words.
        described = {n.description for n in self.tool._showing(
            lambda n: n.description.startswith("Changed: "))}
        self.assertIn("Changed: the loaded file has code -2147483648, none of the choices.",
                      described)
        self.assertEqual([d for d in described if "#" in d], [])
        # A button either opens a dialog, of this title, or undoes an edit on the General page:
        # Page defaults sets the television mode back to NTSC, Revert back to what was loaded
        # (last, so that Generate writes what it writes after a plain load); Undo and Redo then
        # step back over the Revert and forth again.
        dialogs = [("Load", OPEN), ("Generate", SAVE), ("Save profile...", "Save Profile"),
                   ("Apply profile...", "Apply Profile"), ("About", "About"),
                   ("Review changes...", "Review changes")]
        self.tool.select_tab("General Settings")
        for bar_shown in (True, False):
            with self.subTest(bar_shown=bar_shown):
                for label, title in dialogs:
                    self.click(label)
                    self.assertEqual(self.escape_dialog(), title, label)
                loaded = self.tool.radio_checked("NTSC")
                for label, ntsc in (("Page defaults", True), ("Revert", loaded)):
                    self.tool.click_radio("NTSC" if not ntsc else "PAL")
                    self.click(label)
                    kd.wait_for(lambda: self.tool.radio_checked("NTSC") == ntsc,
                                f"{label} to undo the edit")
                # Undo takes the Revert back, Redo makes it again.
                for label, ntsc in (("Undo", not loaded), ("Redo", loaded)):
                    self.click(label)
                    kd.wait_for(lambda: self.tool.radio_checked("NTSC") == ntsc,
                                f"{label} to step through the edits")
                if bar_shown:
                    self.click("Review changes...", in_bar=True)
                    self.assertEqual(self.escape_dialog(), "Review changes")
                    self.click("Close", in_bar=True)
                    kd.wait_for(lambda: not self.bar(), "the bar to close")

        target = self.folder / "window.bin"
        self.click("Generate")
        self.tool.answer_file_dialog(SAVE, target)
        by_terminal = self.folder / "terminal.bin"
        subprocess.run([SETTINGS, "set", str(source), "-o", str(by_terminal)], check=True,
                       capture_output=True)
        self.assertEqual(len(target.read_bytes()), 380)
        self.assertEqual(target.read_bytes(), by_terminal.read_bytes())
