"""Undo and redo in the built window: the keys typed as real X key events, the buttons clicked,
what a screen reader is told of each step, and a Load that starts the history afresh."""

import kestro_driver as kd
import pyatspi
import settings_files as sf
from e2e_test import OPEN, ToolTest

LOADED_STATUS = "KESTRO Configuration! FW ver:V1.0"


class UndoAndRedo(ToolTest):

    def enabled(self, label):
        button, = self.tool._showing(
            lambda n: n.getRoleName() == "push button" and n.name == label)
        return button.getState().contains(pyatspi.STATE_SENSITIVE)

    def heard(self, prefix):
        """What the window last told a reader of an undo or redo: a label's name."""
        return kd.wait_for(lambda: [n.name for n in kd.find_all(
            self.tool._frame(), lambda n: n.getRoleName() == "label"
            and n.name.startswith(prefix))], f"a label saying {prefix!r}")[0]

    def type_keys(self, keys):
        window, = kd.windows_named(self.tool.title)
        kd.xdotool("windowfocus", "--sync", window)
        kd.xdotool("key", keys)

    def discard_edits(self):
        dialog = kd.wait_for(lambda: [
            child for child in self.tool.app
            if child is not None and child.name == "Discard changes?" and kd.showing(child)
        ], "the question about the edits")[0]
        button = kd.wait_for(lambda: kd.find_all(
            dialog, lambda n: n.getRoleName() == "push button" and n.name == "Discard"),
            "the Discard button")[0]
        kd.click_at(*kd.centre(button))

    def test_keys_and_buttons_step_through_edits_and_a_load_starts_afresh(self):
        source = self.write("plain.bin", sf.whole_file())
        self.load(source)
        self.tool.wait_status(LOADED_STATUS)
        self.tool.select_tab("General Settings")
        self.assertFalse(self.enabled("Undo"))
        self.assertFalse(self.enabled("Redo"))
        loaded = "NTSC" if self.tool.radio_checked("NTSC") else "PAL"
        other = "PAL" if loaded == "NTSC" else "NTSC"

        self.tool.click_radio(other)
        kd.wait_for(lambda: self.enabled("Undo"), "Undo to be enabled")
        self.type_keys("ctrl+z")
        kd.wait_for(lambda: self.tool.radio_checked(loaded), "Ctrl+Z to undo the click")
        self.assertEqual(self.heard("Undone: "), f"Undone: TV Mode {other}")
        self.assertFalse(self.enabled("Undo"))
        self.assertTrue(self.enabled("Redo"))
        self.type_keys("ctrl+shift+z")
        kd.wait_for(lambda: self.tool.radio_checked(other), "Ctrl+Shift+Z to redo it")
        self.assertEqual(self.heard("Redone: "), f"Redone: TV Mode {other}")

        # Revert is one step, undone with the button.
        self.tool.press("Revert")
        kd.wait_for(lambda: self.tool.radio_checked(loaded), "Revert")
        self.tool.press("Undo")
        kd.wait_for(lambda: self.tool.radio_checked(other), "Undo to undo the Revert")
        # What is said names the step undone: the Revert, which had set the loaded value.
        self.assertEqual(self.heard("Undone: "), f"Undone: TV Mode {loaded}")

        # A Load over the edit asks first, then starts a new history.
        self.tool.press("Load")
        self.discard_edits()
        self.tool.answer_file_dialog(OPEN, source)
        kd.wait_for(lambda: self.tool.radio_checked(loaded), "the file loaded again")
        kd.wait_for(lambda: not self.enabled("Undo"), "a new history")
        self.assertFalse(self.enabled("Redo"))
        self.type_keys("ctrl+z")
        self.assertTrue(self.tool.no_message_within(0.5))
        self.assertTrue(self.tool.radio_checked(loaded))
