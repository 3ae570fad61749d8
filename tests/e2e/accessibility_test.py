"""What a screen reader reads from the built program: the live accessibility tree, page by page."""

import pathlib
import subprocess
import tempfile
import time
import unittest

import pyatspi
from gi.repository import Atspi, GLib

import kestro_driver as kd
import settings_files as sf

LOADED_STATUS = "KESTRO Configuration! FW ver:V1.0"
PRESENT_STATUS = "KESTRO-HD Device Openned! PID: 8611,VID: 0603"

# What each control that takes the keyboard reads as after a Load of sf.SAMPLE, in tree order,
# which is the Tab order: (role, label, name, value). The label is what the control is labelled
# by (for a radio button, its group's box); the value is a slider's position text, or whether a
# radio button is selected.
PAGES = {
    "General Settings": [
        ("combo box", "Language", "Deutschland", ""),
        ("text", "", "Date", ""),
        ("text", "", "Time", ""),
        ("push button", "", "Now", ""),
        ("check box", "", "Set the clock when writing", ""),
        ("radio button", "Power On Auto Recording", "ON", ""),
        ("radio button", "Power On Auto Recording", "OFF", "selected"),
        ("radio button", "Auto Power Off", "OFF", ""),
        ("radio button", "Auto Power Off", "30s", ""),
        ("radio button", "Auto Power Off", "45s", ""),
        ("radio button", "Auto Power Off", "1Min", "selected"),
        ("radio button", "Auto Power Off", "2Min", ""),
        ("radio button", "Video Type", "MOV", ""),
        ("radio button", "Video Type", "AVI", ""),
        ("radio button", "Video Type", "MP4", "selected"),
        ("radio button", "Image Flip", "OFF", ""),
        ("radio button", "Image Flip", "ON", "selected"),
        ("radio button", "Light Frequency", "50Hz", ""),
        ("radio button", "Light Frequency", "60Hz", "selected"),
        ("radio button", "TV Mode", "NTSC", ""),
        ("radio button", "TV Mode", "PAL", "selected"),
        ("radio button", "Date Format", "YMD", ""),
        ("radio button", "Date Format", "MDY", ""),
        ("radio button", "Date Format", "DMY", "selected"),
    ],
    "1080P Video Settings": [
        ("radio button", "Movie Quality", "Super", ""),
        ("radio button", "Movie Quality", "Normal", "selected"),
        ("radio button", "Movie Quality", "Low", ""),
        ("radio button", "Loop Recording", "OFF", ""),
        ("radio button", "Loop Recording", "ON", "selected"),
        ("radio button", "Movie Cycle", "3Min", ""),
        ("radio button", "Movie Cycle", "5Min", ""),
        ("radio button", "Movie Cycle", "10Min", ""),
        ("radio button", "Movie Cycle", "15Min", ""),
        ("radio button", "Movie Cycle", "25Min", "selected"),
        ("radio button", "Movie WDR", "OFF", ""),
        ("radio button", "Movie WDR", "ON", "selected"),
        ("radio button", "Audio", "OFF", "selected"),
        ("radio button", "Audio", "ON", ""),
        ("radio button", "Date Stamp", "OFF", ""),
        ("radio button", "Date Stamp", "ON", "selected"),
        ("combo box", "Time Lapse", "10s", ""),
    ],
    "720P Video Settings": [
        ("radio button", "Frame Rate", "60FPS", ""),
        ("radio button", "Frame Rate", "30FPS", "selected"),
        ("radio button", "Movie Quality", "Super", ""),
        ("radio button", "Movie Quality", "Normal", ""),
        ("radio button", "Movie Quality", "Low", "selected"),
        ("radio button", "Loop Recording", "OFF", ""),
        ("radio button", "Loop Recording", "ON", "selected"),
        ("radio button", "Movie Cycle", "3Min", ""),
        ("radio button", "Movie Cycle", "5Min", ""),
        ("radio button", "Movie Cycle", "10Min", ""),
        ("radio button", "Movie Cycle", "15Min", "selected"),
        ("radio button", "Movie Cycle", "25Min", ""),
        ("radio button", "Movie WDR", "OFF", ""),
        ("radio button", "Movie WDR", "ON", "selected"),
        ("radio button", "Audio", "OFF", "selected"),
        ("radio button", "Audio", "ON", ""),
        ("radio button", "Date Stamp", "OFF", ""),
        ("radio button", "Date Stamp", "ON", "selected"),
        ("combo box", "Time Lapse", "1s", ""),
    ],
    "Photo Settings": [
        ("radio button", "Photo Size", "2304x1536", ""),
        ("radio button", "Photo Size", "1920x1080", ""),
        ("radio button", "Photo Size", "1280x960", "selected"),
        ("radio button", "Photo Size", "640x480", ""),
        ("radio button", "Photo Quality", "Super", ""),
        ("radio button", "Photo Quality", "Normal", ""),
        ("radio button", "Photo Quality", "Low", "selected"),
        ("radio button", "Photo Stamp", "OFF", "selected"),
        ("radio button", "Photo Stamp", "ON", ""),
        ("radio button", "Self Timer", "OFF", ""),
        ("radio button", "Self Timer", "2s", ""),
        ("radio button", "Self Timer", "5s", ""),
        ("radio button", "Self Timer", "10s", "selected"),
        ("radio button", "Continue Shot", "OFF", ""),
        ("radio button", "Continue Shot", "2s", ""),
        ("radio button", "Continue Shot", "5s", "selected"),
        ("radio button", "Continue Shot", "10s", ""),
    ],
    # A slider is labelled by its caption; its value is the text beside its thumb.
    "Advanced Settings": [
        ("slider", "Sharpness", "Sharpness", "Low"),
        ("slider", "Exposure", "Exposure", "-1.0"),
        ("slider", "Contrast", "Contrast", "High"),
        ("slider", "Saturation", "Saturation", "Lower"),
        ("slider", "Color Option", "Color Option", "Warmer"),
        ("slider", "White Balance", "White Balance", "Fluorescent2"),
    ],
}

# What a reader says as the user tabs from the tabs through the General page to "Load": the list's
# own button, the pickers, then the selected button of each group, never a hidden one, in reading
# order: down the left column, then down the right.
GENERAL_TAB_ORDER = [
    ("toggle button", "Language", "Language", ""),
    ("text", "", "Date", ""),
    ("text", "", "Time", ""),
    ("push button", "", "Now", ""),
    ("check box", "", "Set the clock when writing", ""),
    ("radio button", "Power On Auto Recording", "OFF", "selected"),
    ("radio button", "Auto Power Off", "1Min", "selected"),
    ("radio button", "Video Type", "MP4", "selected"),
    ("radio button", "Image Flip", "ON", "selected"),
    ("radio button", "Light Frequency", "60Hz", "selected"),
    ("radio button", "TV Mode", "PAL", "selected"),
    ("radio button", "Date Format", "DMY", "selected"),
    ("push button", "", "Load", ""),
]

# The main window's own controls, which stay in view under every tab.
MAIN = [
    ("status bar", "", "Status", ""),
    ("page tab list", "", "Settings", ""),
    ("push button", "", "Load", ""),
    ("push button", "", "Generate", ""),
    ("push button", "", "Save profile...", ""),
    ("push button", "", "Apply profile...", ""),
    ("push button", "", "History...", ""),
    ("push button", "", "About", ""),
    ("push button", "", "Review changes...", ""),
    ("push button", "", "Undo", ""),
    ("push button", "", "Redo", ""),
    ("push button", "", "Revert", ""),
    ("push button", "", "Page defaults", ""),
]


def has(node, state):
    return node.getState().contains(state)


def targets(node, relation_type):
    for relation in node.getRelationSet():
        if relation.getRelationType() == relation_type:
            return [relation.getTarget(i) for i in range(relation.getNTargets())]
    return []


def reading(node):
    """What a reader says for one control: (role, label, name, value)."""
    role = node.getRoleName()
    label = " ".join(t.name for t in targets(node, pyatspi.RELATION_LABELLED_BY))
    value = ""
    if role == "slider":
        value = Atspi.Value.get_text(node)
    elif role == "radio button" and has(node, pyatspi.STATE_CHECKED):
        value = "selected"
    return (role, label, node.name, value)


class Listener:
    """Collects the sources of one kind of AT-SPI event, as a screen reader hears them."""

    def __init__(self, test, event_type, wanted=lambda event: True):
        self.events = []
        self.event_type = event_type
        self.wanted = wanted
        pyatspi.Registry.registerEventListener(self._on_event, event_type)
        test.addCleanup(pyatspi.Registry.deregisterEventListener, self._on_event, event_type)

    def _on_event(self, event):
        if self.wanted(event):
            self.events.append(event)

    def heard(self):
        while GLib.MainContext.default().iteration(False):
            pass
        return self.events


def focusable(node, found=None, into_pages=True):
    """The showing controls under node that take the keyboard, in tree order. A drop-down list
    takes it through a button inside it that the tree does not show."""
    found = [] if found is None else found
    takes_keys = has(node, pyatspi.STATE_FOCUSABLE) or node.getRoleName() == "combo box"
    if takes_keys and kd.showing(node):
        found.append(node)
    if into_pages or node.getRoleName() != "page tab":
        for child in node:
            if child is not None:
                focusable(child, found, into_pages)
    return found


class AccessibilityTree(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        cls.folder = pathlib.Path(tempfile.mkdtemp(prefix="kestro-a11y-"))
        kd.unplug_camera()
        kd.plug_camera()
        cls.tool = kd.Tool(cls.folder)
        source = cls.folder / "source.bin"
        source.write_bytes(sf.whole_file())
        cls.tool.press("Load")
        cls.tool.answer_file_dialog("Open", source)
        cls.tool.wait_status(LOADED_STATUS)

    @classmethod
    def tearDownClass(cls):
        output = cls.tool.close()
        kd.unplug_camera()
        subprocess.run(["rm", "-rf", str(cls.folder)], check=False)
        if output.strip():
            print(output)

    def page(self, tab_text):
        """The page under a tab, selected first: pages may be built only when first shown."""
        self.tool.select_tab(tab_text)
        tab = kd.find_all(self.tool._frame(),
                          lambda n: n.getRoleName() == "page tab" and n.name == tab_text)[0]
        return kd.wait_for(lambda: [c for c in tab if c is not None and kd.showing(c)],
                           f"the page under {tab_text!r}")[0]

    def test_every_page_reads_as_the_table_says(self):
        for tab_text, expected in PAGES.items():
            with self.subTest(page=tab_text):
                page = self.page(tab_text)
                controls = focusable(page)
                self.assertEqual([reading(n) for n in controls], expected)
                # A reader counts a group's members ("2 of 3"): exactly the buttons in its box,
                # listed last first, as GTK lists a group and as readers count it.
                radios = [n for n in controls if n.getRoleName() == "radio button"]
                for radio in radios:
                    group = [reading(n)[:3] for n in targets(radio, pyatspi.RELATION_MEMBER_OF)]
                    box = [reading(n)[:3] for n in radios if reading(n)[1] == reading(radio)[1]]
                    self.assertEqual(group, box[::-1])
                # A group's hidden no-choice button is nothing a reader meets.
                hidden = kd.find_all(page, lambda n: n.getRoleName() == "radio button"
                                     and not kd.showing(n))
                self.assertEqual([reading(n) for n in hidden], [])
        app = self.tool.app
        unnamed = kd.find_all(app, lambda n: has(n, pyatspi.STATE_FOCUSABLE) and not n.name)
        self.assertEqual([reading(n) for n in unnamed], [])
        # The time picker's arrows take no focus of their own, but a pointer user meets them.
        arrows = kd.find_all(app, lambda n: n.getRoleName() == "spin button")
        self.assertEqual([n.name for n in arrows], ["Time"])

    def test_main_window_controls_are_named(self):
        frame = self.tool._frame()
        self.assertEqual([reading(n) for n in focusable(frame, into_pages=False)], MAIN)
        logo = kd.find_all(frame, lambda n: n.getRoleName() in ("icon", "image"))
        self.assertEqual([n.name for n in logo], ["KESTRO-HD logo"])

    def test_status_line_changes_are_announced(self):
        line = kd.find_all(self.tool._frame(), lambda n: n.getRoleName() == "status bar")[0]
        self.assertEqual(line.name, "Status")
        attributes = dict(a.split(":", 1) for a in line.getAttributes())
        self.assertEqual(attributes.get("live"), "polite")
        self.assertEqual(attributes.get("container-live"), "polite")

        inserted = Listener(self, "object:text-changed:insert", lambda e: e.source == line)
        self.tool.press("Load")
        self.tool.cancel_file_dialog("Open")
        kd.wait_for(lambda: PRESENT_STATUS in [e.any_data for e in inserted.heard()],
                    "the new status text announced")

    def test_tabbing_through_a_page_reads_every_stop_by_name(self):
        self.page("General Settings")
        kd.xdotool("windowfocus", "--sync", self.tool.window)
        tabs = kd.find_all(self.tool._frame(), lambda n: n.getRoleName() == "page tab list")[0]
        tabs.queryComponent().grabFocus()
        kd.wait_for(lambda: has(tabs, pyatspi.STATE_FOCUSED), "the tabs to take the keyboard")
        focus = Listener(self, "object:state-changed:focused", lambda e: e.detail1 == 1)
        stops = []
        while len(stops) < len(GENERAL_TAB_ORDER) + 3 and GENERAL_TAB_ORDER[-1] not in stops:
            focus.heard().clear()
            kd.xdotool("key", "Tab")
            kd.wait_for(focus.heard, "the focus to move")
            time.sleep(0.3)  # a stop may report its focus more than once; the last one counts
            stops.append(reading(focus.heard()[-1].source))
        self.assertEqual(stops, GENERAL_TAB_ORDER)
