"""The history of replaced files in the real window, and a save whose read-back fails: kept
copies made by the terminal tool, picked and restored with the pointer, the bytes checked on
disk."""

import os
import pathlib
import shutil
import subprocess
import tempfile
import unittest

import kestro_driver as kd
import pyatspi
import settings_files as sf
from e2e_test import SAVE, ToolTest

SETTINGS = os.environ.get("KESTRO_SETTINGS_PROGRAM", "")
HISTORY = "History of replaced files"


class WithStateFolder(ToolTest):
    """The program and the terminal tool keep their copies in a state folder of the test's own."""

    def setUp(self):
        self.state = pathlib.Path(tempfile.mkdtemp(prefix="kestro-state-"))
        self.addCleanup(shutil.rmtree, self.state, True)
        self.environment = {"XDG_STATE_HOME": str(self.state)}
        super().setUp()

    def copies(self):
        folder = self.state / "kestro-config" / "replaced"
        # A copy's name starts with its stamp; its origin record's does not.
        return sorted(p for p in folder.iterdir() if p.name[0].isdigit()) if folder.exists() else []


class HistoryInTheWindow(WithStateFolder):

    def dialog(self):
        return [c for c in self.tool.app if c is not None and c.name == HISTORY and kd.showing(c)]

    def button(self, dialog, label):
        return kd.wait_for(lambda: kd.find_all(
            dialog, lambda n: n.getRoleName() == "push button" and n.name == label),
            f"the {label!r} button")[0]

    def test_a_copy_picked_with_the_pointer_is_restored_over_the_file_it_replaced(self):
        old = sf.whole_file(firmware=b"OLD")
        target = self.write("DIRUVAVER.bin", old)
        subprocess.run([SETTINGS, "set", str(target), "video1080.audio=ON"], check=True,
                       capture_output=True, env={**os.environ, **self.environment})
        changed = target.read_bytes()
        self.assertNotEqual(changed, old)
        kept, = self.copies()

        self.load(target)
        self.tool.press("History...")
        dialog = kd.wait_for(self.dialog, "the history")[0]
        restore = self.button(dialog, "Restore...")
        self.assertFalse(restore.getState().contains(pyatspi.STATE_SENSITIVE))
        # The list's first row stands under its heading and its column titles.
        heading = kd.wait_for(lambda: kd.find_all(dialog, lambda n: n.getRoleName() == "label"
                                                  and n.name.startswith("The files this")),
                              "the list's heading")[0]
        box = heading.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        kd.click_at(box.x + 20, box.y + box.height + 44)
        kd.wait_for(lambda: restore.getState().contains(pyatspi.STATE_SENSITIVE),
                    "a copy to be selected")
        kd.click_at(*kd.settled_centre(restore))
        # The question stands over the history, the one other dialog showing.
        kd.wait_for(lambda: kd.windows_named(kd.APP_NAME), "the question's window")
        question = kd.wait_for(lambda: [c for c in self.tool.app if c is not None and kd.showing(c)
                                        and c.name not in (self.tool.title, HISTORY)],
                               "the question")[0]
        labels = [n.name for n in kd.find_all(question, lambda n: n.getRoleName() == "label")]
        self.assertIn(f"{target}.", "\n".join(labels))
        kd.click_at(*kd.centre(self.button(question, "Restore")))
        kd.wait_for(lambda: target.read_bytes() == old, "the copy to be written back")
        # The file it replaced is kept in turn (the bar's sentence is the GUI test's).
        newest = kd.wait_for(lambda: [p for p in self.copies() if p != kept], "a new copy")[0]
        self.assertEqual(newest.read_bytes(), changed)
        self.assertEqual(kept.read_bytes(), old)
        kd.click_at(*kd.settled_centre(self.button(dialog, "Close")))
        kd.wait_for(lambda: not self.dialog(), "the history to close")


@unittest.skipUnless(shutil.which("strace"), "strace is not installed")
class FailedReadBack(WithStateFolder):
    """The read-back's flush fails (strace makes it): the save is a failure, said plainly."""

    def setUp(self):
        wrapper = pathlib.Path(tempfile.mkdtemp(prefix="kestro-wrap-")) / "kestro-config"
        self.addCleanup(shutil.rmtree, wrapper.parent, True)
        # The program's stop (SIGTERM) goes to the program itself: strace would leave it running.
        wrapper.write_text(
            '#!/bin/bash\nstrace -qq -o /dev/null -e trace=fdatasync -e inject=fdatasync:error=EIO '
            f'"{kd.PROGRAM}" "$@" &\ntracer=$!\n'
            'trap \'kill $(ps -o pid= --ppid "$tracer")\' TERM\nwait "$tracer"\nwait "$tracer"\n')
        wrapper.chmod(0o755)
        program, kd.PROGRAM = kd.PROGRAM, str(wrapper)
        self.addCleanup(setattr, kd, "PROGRAM", program)
        super().setUp()

    def test_the_window_says_the_save_failed_and_names_the_kept_copy(self):
        old = sf.whole_file(firmware=b"OLD")
        target = self.write("DIRUVAVER.bin", old)
        self.load(target)
        self.tool.press("Generate")
        self.tool.answer_file_dialog(SAVE, target)
        self.assertIn("already exists", self.tool.take_question(answer="Yes"))
        message = self.tool.take_message()
        kept, = self.copies()
        self.assertTrue(message.startswith(f"Saving {target} failed"), message)
        self.assertIn("could not be read back to verify it", message)
        self.assertIn(f"The file it replaced is kept as {kept}", message)
        self.assertEqual(kept.read_bytes(), old)


if __name__ == "__main__":
    unittest.main()
