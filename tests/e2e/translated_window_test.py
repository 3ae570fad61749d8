"""The built program in each of its languages, read through the accessibility tree as a screen
reader reads it: the tab titles, the buttons, a few labels and the status line. English reads
exactly as it always has; every other language reads as its compiled catalogue says."""

import gettext
import pathlib
import subprocess
import tempfile
import unittest

from gi.repository import Atspi

import kestro_driver as kd

ROOT = pathlib.Path(__file__).resolve().parents[2]
LANGUAGES = [line.strip() for line in (ROOT / "po/LINGUAS").read_text().splitlines()
             if line.strip() and not line.startswith("#")]
# The build leaves the catalogues in locale/ beside the program.
CATALOGS = pathlib.Path(kd.PROGRAM).resolve().parent / "locale"

TABS = ["General Settings", "1080P Video Settings", "720P Video Settings", "Photo Settings",
        "Advanced Settings"]
# The General page's "Now" comes first among the push buttons in the tree, the row that reviews and
# sets back edits after "About".
BUTTONS = ["Load", "Generate", "Save profile...", "Apply profile...", "History...", "About"]
EDIT_BUTTONS = ["Review changes...", "Undo", "Redo", "Revert", "Page defaults"]


def reading_of(tool):
    """(tab titles, main controls' names, the Language list's label and item, the status line)."""
    frame = tool._frame()
    tabs = [n.name for n in kd.find_all(frame, lambda n: n.getRoleName() == "page tab")]
    main = [n.name for n in kd.find_all(
        frame, lambda n: n.getRoleName() in ("page tab list", "status bar", "push button"))]
    combo = kd.find_all(frame, lambda n: n.getRoleName() == "combo box")[0]
    labels = [t.name for r in combo.getRelationSet()
              if r.getRelationType() == kd.pyatspi.RELATION_LABELLED_BY
              for t in [r.getTarget(i) for i in range(r.getNTargets())]]
    return tabs, main, labels, combo.name, tool.status_text()


class TranslatedWindow(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        cls.folder = pathlib.Path(tempfile.mkdtemp(prefix="kestro-i18n-"))
        kd.unplug_camera()

    @classmethod
    def tearDownClass(cls):
        subprocess.run(["rm", "-rf", str(cls.folder)], check=False)

    def read_in(self, language, title):
        tool = kd.Tool(self.folder, env={"LANGUAGE": language}, title=title)
        try:
            return kd.wait_for(lambda: reading_of(tool), f"the window in {language}")
        finally:
            tool.close()

    def sliders_read_in(self, language, title):
        """{slider's name: the position a reader says} on the Advanced page at start-up."""
        tool = kd.Tool(self.folder, env={"LANGUAGE": language}, title=title)
        try:
            t = gettext.translation("kestro-config", CATALOGS, [language]).gettext
            tool.select_tab(t("Advanced Settings"))
            sliders = kd.wait_for(lambda: kd.find_all(
                tool._frame(), lambda n: n.getRoleName() == "slider" and kd.showing(n)),
                f"the sliders in {language}")
            return {n.name: Atspi.Value.get_text(n) for n in sliders}
        finally:
            tool.close()

    def test_english_reads_as_it_always_has(self):
        self.assertEqual(self.read_in("en", kd.TITLE), (
            TABS, ["Status", "Settings", "Now", *BUTTONS, *EDIT_BUTTONS], ["Language"], "English",
            "Please Plug KESTRO-HD Device!"))

    def test_every_language_reads_as_its_catalogue_says(self):
        for language in LANGUAGES:
            with self.subTest(language=language):
                t = gettext.translation("kestro-config", CATALOGS, [language]).gettext
                # The title is the catalogue's sentence with the version in it.
                version = kd.TITLE.rpartition(" V")[2]
                reading = self.read_in(language, t("KESTRO-HD Configuration Tool V%s") % version)
                self.assertEqual(reading, (
                    [t(tab) for tab in TABS],
                    [t("Status"), t("Settings"), t("Now"), *[t(b) for b in BUTTONS + EDIT_BUTTONS]],
                    [t("Language")], "English", t("Please Plug KESTRO-HD Device!")))
                # A translation that fell back to English would pass the comparison above.
                self.assertNotEqual(reading[0], TABS)

    def test_a_slider_position_is_said_as_its_label_shows_it(self):
        """The positions whose words agree with their slider (Contrast against Sharpness) or name
        a colour are said from the same context's entry as their labels show."""
        for language in LANGUAGES:
            with self.subTest(language=language):
                catalog = gettext.translation("kestro-config", CATALOGS, [language])
                t, pt = catalog.gettext, catalog.pgettext
                version = kd.TITLE.rpartition(" V")[2]
                said = self.sliders_read_in(
                    language, t("KESTRO-HD Configuration Tool V%s") % version)
                self.assertEqual(said, {
                    t("Sharpness"): t("Normal"), t("Exposure"): "0",
                    t("Contrast"): pt("contrast", "Normal"), t("Saturation"): t("Normal"),
                    t("Color Option"): pt("color", "Normal"), t("White Balance"): t("Auto")})


if __name__ == "__main__":
    unittest.main()
