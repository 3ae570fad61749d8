"""The Windows program under wine, driven as a user would: real clicks and keys through the X
server (xdotool), windows and controls read with window_probe.exe, screenshots of every window.

Environment: KESTRO_WINDOWS_PROGRAM (the .exe), KESTRO_WINDOWS_SETTINGS_PROGRAM (the terminal
tool's, by default the one in dist/), KESTRO_WINDOW_PROBE (window_probe.exe),
KESTRO_SCREENSHOTS (a folder for the PNGs), DISPLAY (an X server), and the wine settings of
scripts/wine-run.sh. The camera is simulated the way wine keeps its devices: a key under the
registry's USB enumerator, which SetupAPI then lists as a present device.
"""

import json
import os
import pathlib
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "e2e"))
import settings_files as sf  # noqa: E402

REPO = pathlib.Path(__file__).resolve().parents[2]
WINE_RUN = str(REPO / "scripts" / "wine-run.sh")
PROGRAM = os.environ.get("KESTRO_WINDOWS_PROGRAM", str(REPO / "dist" / "kestro-config.exe"))
SETTINGS_PROGRAM = os.environ.get("KESTRO_WINDOWS_SETTINGS_PROGRAM",
                                  str(REPO / "dist" / "kestro-settings.exe"))
PROBE = os.environ["KESTRO_WINDOW_PROBE"]
SHOTS = pathlib.Path(os.environ.get("KESTRO_SCREENSHOTS", "screenshots-windows"))
TITLE = "KESTRO-HD Configuration Tool V1.46"
TABS = ["General Settings", "1080P Video Settings", "720P Video Settings", "Photo Settings",
        "Advanced Settings"]
CAMERA_KEY = r"HKLM\System\CurrentControlSet\Enum\USB\VID_0603&PID_8611\5&1a2b3c4d&0&2"
UNDO, REDO = 1100, 1101
HISTORY = "History of replaced files"
ABSENT_STATUS = "Please Plug KESTRO-HD Device!"
PRESENT_STATUS = "KESTRO-HD Device Openned! PID: 8611,VID: 0603"
REFUSAL = ("Please open correct USB device! "
           "No USB device with vendor 0603 and product 8611 is connected.")


def wine(*args, check=True):
    """Runs a program under wine and returns its output. The output goes through a file, not a
    pipe: a wine service started on the way (explorer.exe for the desktop) inherits the
    program's handles and would hold a pipe open long after the program ended."""
    with tempfile.TemporaryFile("w+") as out:
        done = subprocess.run([WINE_RUN, *args], check=check, stdout=out,
                              stderr=subprocess.DEVNULL, text=True)
        out.seek(0)
        done.stdout = out.read()
    return done


def windows_path(path):
    """wine maps the Unix root to drive Z:."""
    return "Z:" + str(path).replace("/", "\\")


class Screen:
    """The visible windows as the probe reports them."""

    def __init__(self):
        self.windows, self.controls, self.tabs = {}, [], []
        for line in wine(PROBE).stdout.splitlines():
            kind, *fields = line.split("\t")
            if kind == "window":
                handle, cls, title, *_ = fields
                self.windows[handle] = (cls, title)
            elif kind == "control":
                handle, cls, ident, text, x, y, visible, enabled, checked = fields
                self.controls.append(dict(window=handle, cls=cls, id=int(ident), text=text,
                                          x=int(x), y=int(y), visible=visible == "1",
                                          enabled=enabled == "1", checked=checked == "1"))
            elif kind == "tab":
                handle, index, text, x, y, selected = fields
                self.tabs.append(dict(window=handle, index=int(index), text=text, x=int(x),
                                      y=int(y), selected=selected == "1"))

    def window(self, title):
        return next((h for h, (_, t) in self.windows.items() if t == title), None)

    def control(self, title, cls=None, text=None, ident=None):
        handle = self.window(title)
        for c in self.controls:
            if (c["window"] == handle and c["visible"] and (cls is None or c["cls"] == cls)
                    and (text is None or c["text"] == text)
                    and (ident is None or c["id"] == ident)):
                return c
        return None

    def texts(self, title, cls="Static"):
        handle = self.window(title)
        return [c["text"] for c in self.controls
                if c["window"] == handle and c["cls"] == cls and c["visible"]]


def click(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "50", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)


def screenshot(name):
    SHOTS.mkdir(parents=True, exist_ok=True)
    subprocess.run(["import", "-window", "root", str(SHOTS / f"{name}.png")], check=True)


def wait_for(what, timeout=30.0):
    """Polls until `what` gives something true, and returns it."""
    deadline = time.monotonic() + timeout
    while True:
        found = what()
        if found or time.monotonic() > deadline:
            return found
        time.sleep(0.3)


class WineProgram(unittest.TestCase):

    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="kestro-wine-"))
        started = time.monotonic()
        self.process = subprocess.Popen([WINE_RUN, PROGRAM], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.addCleanup(self.stop)
        self.assertTrue(wait_for(lambda: Screen().window(TITLE), 60), "no main window")
        self.start_seconds = time.monotonic() - started

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(10)
        wine("reg", "delete", CAMERA_KEY, "/f", check=False)

    def main(self, cls, text=None, ident=None):
        control = Screen().control(TITLE, cls, text, ident)
        self.assertIsNotNone(control, f"{cls} {text or ident}")
        return control

    def status(self):
        return self.main("Edit", ident=1001)["text"]

    def press(self, label):
        button = self.main("Button", label)
        click(button["x"], button["y"])

    def message(self, timeout=15):
        """The text of the message box that is up, once it is: its headline and its detail, which
        the system's task dialog shows as texts of their own, a line apiece."""
        def find():
            screen = Screen()
            for handle, (cls, title) in screen.windows.items():
                if cls == "#32770" and title == "kestro-config":
                    texts = [c["text"] for c in screen.controls
                             if c["window"] == handle and c["cls"] == "Static" and c["text"]]
                    return "\n".join(texts)
            return None
        return wait_for(find, timeout)

    def file_dialog(self, path):
        """Types a path into the file dialog that is up and confirms it."""
        def up():
            return any(cls == "#32770" and title in ("Open", "Save As", "Save")
                       for cls, title in Screen().windows.values())
        self.assertTrue(wait_for(up, 30), "no file dialog")
        time.sleep(0.5)
        keys("ctrl+a")
        type_text(windows_path(path))
        keys("Return")
        self.assertTrue(wait_for(lambda: not up(), 15), "the file dialog stayed")

    def escape_from(self, title, shot):
        """Waits for the window titled `title`, saves a screenshot `shot` of it and closes it
        with Esc."""
        self.assertTrue(wait_for(lambda: Screen().window(title), 15), f"no {title!r} window")
        time.sleep(0.5)
        screenshot(shot)
        keys("Escape")
        self.assertTrue(wait_for(lambda: not Screen().window(title), 10), f"{title!r} stayed")

    def plug_camera(self):
        # Without a device class SetupAPI leaves the device out of its list of all classes.
        wine("reg", "add", CAMERA_KEY, "/v", "ClassGUID", "/t", "REG_SZ", "/d",
             "{36fc9e60-c465-11cf-8056-444553540000}", "/f")
        wine("reg", "add", CAMERA_KEY, "/v", "HardwareID", "/t", "REG_MULTI_SZ", "/d",
             r"USB\VID_0603&PID_8611", "/f")


class MainWindow(WineProgram):

    def test_five_tabs_each_showing_its_page(self):
        print(f"\nmain window up {self.start_seconds:.1f} s after start", file=sys.stderr)
        screen = Screen()
        tabs = [t for t in screen.tabs if t["window"] == screen.window(TITLE)]
        self.assertEqual([t["text"] for t in tabs], TABS)
        self.assertTrue(tabs[0]["selected"])
        self.assertEqual(self.status(), ABSENT_STATUS)
        for tab in tabs:
            click(tab["x"], tab["y"])
            self.assertTrue(wait_for(lambda: next(
                t for t in Screen().tabs if t["index"] == tab["index"])["selected"], 10))
            time.sleep(0.5)
            screenshot(f"page-{tab['index']}")

    def test_about_opens_and_closes_with_escape(self):
        self.press("About")
        self.escape_from("About", "about")
        self.assertEqual(self.status(), ABSENT_STATUS)

    def test_without_the_camera_both_commands_refuse(self):
        for label, name in (("Load", "message-no-camera"), ("Generate", None)):
            self.press(label)
            # The probe shows the message's line break as white space.
            self.assertEqual(" ".join(self.message().split()), REFUSAL)
            if name:
                screenshot(name)
            keys("Return")
            self.assertTrue(wait_for(lambda: self.message(0.5) is None, 10))
            self.assertEqual(self.status(), ABSENT_STATUS)


class WithCamera(WineProgram):
    """The same bytes as the Linux end-to-end test expects for the same input."""

    def load_sample(self):
        """Plugs the camera and loads the sample file from source.bin; gives its bytes and path."""
        self.plug_camera()
        original = sf.whole_file()
        source = self.folder / "source.bin"
        source.write_bytes(original)
        self.press("Load")
        self.file_dialog(source)
        self.assertTrue(wait_for(lambda: self.status() == "KESTRO Configuration! FW ver:V1.0",
                                 15), self.status())
        return original, source

    def test_load_then_generate_gives_the_file_back(self):
        original, _ = self.load_sample()
        target = self.folder / "out.bin"
        self.press("Generate")
        self.file_dialog(target)
        self.assertTrue(wait_for(target.exists, 15), "nothing written")
        self.assertEqual(target.read_bytes(),
                         sf.with_field(original, "videoTypeCopy", sf.SAMPLE["videoType"]))
        self.assertEqual(self.status(), PRESENT_STATUS)
        self.assertEqual(sorted(p.name for p in self.folder.iterdir()), ["out.bin", "source.bin"])

    def test_undo_and_redo_by_keys_and_arrows_then_the_history_of_a_replaced_file(self):
        original, source = self.load_sample()

        def state():
            """Which light frequency is chosen, and whether Undo and Redo can be pressed."""
            screen = Screen()
            return (screen.control(TITLE, "Button", "50Hz")["checked"],
                    screen.control(TITLE, ident=UNDO)["enabled"],
                    screen.control(TITLE, ident=REDO)["enabled"])

        def reaches(expected):
            self.assertEqual(wait_for(lambda: state() == expected and state(), 10) or state(),
                             expected)
        reaches((False, False, False))
        self.press("50Hz")
        reaches((True, True, False))
        screenshot("undo-edit-row")
        keys("ctrl+z")
        reaches((False, False, True))
        keys("ctrl+y")
        reaches((True, True, False))
        undo = self.main("Button", ident=UNDO)
        click(undo["x"], undo["y"])
        reaches((False, False, True))
        screenshot("undo-edit-row-undone")
        keys("ctrl+shift+z")
        reaches((True, True, False))

        # Generate over the loaded file: the file it replaces is kept, and the history lists it.
        self.press("Generate")
        self.file_dialog(source)
        self.assertTrue(wait_for(lambda: self.message() and "already exists" in self.message()))
        screen = Screen()
        replace = next(c for c in screen.controls if c["cls"] == "Button" and c["visible"]
                       and c["text"].replace("&", "") == "Yes")
        click(replace["x"], replace["y"])
        changed = sf.with_field(sf.with_field(original, "videoTypeCopy", sf.SAMPLE["videoType"]),
                                "lightFrequency", 0)
        self.assertTrue(wait_for(lambda: source.read_bytes() == changed, 15))
        self.assertEqual(self.status(), PRESENT_STATUS)
        time.sleep(0.5)
        screenshot("generate-kept-a-copy")
        self.press("History...")
        self.assertTrue(wait_for(lambda: Screen().window(HISTORY), 15), "no history")
        copies = Screen().control(HISTORY, "SysListView32")
        click(copies["x"], copies["y"])
        keys("Home")
        # Load can be pressed only for a kept copy that holds settings, never the empty list's row.
        self.assertTrue(wait_for(lambda: Screen().control(HISTORY, "Button", "&Load")["enabled"],
                                 10), "the history lists no copy")
        self.escape_from(HISTORY, "history")
        self.assertEqual(source.read_bytes(), changed)

    def test_the_indicator_follows_the_camera(self):
        # wine lists no disks, so the camera is seen without its card, and nothing breaks.
        def indicator():
            return [" ".join(t.split()) for t in Screen().texts(TITLE) if t.startswith("Camera")]
        self.assertEqual(wait_for(indicator, 15), ["Camera not connected"])
        self.plug_camera()
        self.assertTrue(wait_for(lambda: indicator() == ["Camera connected Card not mounted"], 15),
                        indicator())
        screenshot("indicator")
        self.assertIsNone(self.process.poll())

    def test_eject_at_the_terminal_is_refused_in_words_while_the_window_goes_on(self):
        # wine's configuration manager has no safe-removal request; nothing is asked of it.
        self.plug_camera()
        result = wine(SETTINGS_PROGRAM, "eject", "--json", check=False)
        self.assertEqual(result.returncode, 1, result.stdout)
        document = json.loads(result.stdout)
        self.assertEqual((document["ejected"], document["status"], document["message"]), (
            False, "not_supported",
            "This system cannot eject the card.\n"
            "The system has no safe-removal request for devices."))
        self.assertIsNone(self.process.poll())

    def test_a_wrong_size_is_refused(self):
        self.plug_camera()
        source = self.folder / "short.bin"
        source.write_bytes(bytes(379))
        self.press("Load")
        self.file_dialog(source)
        self.assertEqual(self.message(), "Size is Incorrect!")
        screenshot("message-size")
        keys("Return")
        self.assertEqual(self.status(), PRESENT_STATUS)

    def test_load_names_what_it_cannot_show_then_review_and_guard(self):
        self.plug_camera()
        source = self.folder / "odd.bin"
        source.write_bytes(sf.whole_file(fields=dict(sf.SAMPLE, autoPowerOff=5)))
        self.press("Load")
        self.file_dialog(source)
        notice = "Auto Power Off: the file holds 5, which no choice shows;"
        self.assertTrue(wait_for(lambda: any(text.startswith(notice) for text in
                                             Screen().texts(TITLE, "Edit")), 15),
                        Screen().texts(TITLE, "Edit"))
        screenshot("notice-bar")

        self.press("Review changes...")
        self.escape_from("Review changes", "review")

        self.press("50Hz")
        self.assertTrue(wait_for(lambda: any(t["text"] == "General Settings (2)"
                                             for t in Screen().tabs), 10),
                        [t["text"] for t in Screen().tabs])
        self.press("Load")
        self.escape_from("Discard changes?", "guard")
        time.sleep(1)
        self.assertFalse(any(title in ("Open", "Save As") for _, title in
                             Screen().windows.values()), "Load went on past Cancel")
        self.assertTrue(any(t["text"] == "General Settings (2)" for t in Screen().tabs),
                        "the edits stay")


class Languages(unittest.TestCase):
    """The program in German, Japanese, Brazilian and European Portuguese, the language chosen the
    Windows way: wine gives a program the display language of the Unix locale it starts in. The
    locales are compiled into a folder of the test's own (LOCPATH), so that the machine needs none
    installed. Each reads its own catalogue: pt_PT gets the European one, whose status line differs
    from the Brazilian, and the Photo page's words in a context (Low for quality, OFF among the
    Self Timer's times) come from their own entries."""

    PHOTO_TAB = 3
    QUALITY_LOW, SELF_TIMER_OFF = 3024, 3029
    LANGUAGES = {
        "de_DE.UTF-8": ("KESTRO-HD-Konfigurationsprogramm V1.46",
                        ["Allgemein", "Video 1080P", "Video 720P", "Foto", "Erweitert"],
                        "Bitte KESTRO-HD-Kamera anschließen!", ("Niedrig", "Aus")),
        "ja_JP.UTF-8": ("KESTRO-HD 設定ツール V1.46",
                        ["一般", "1080P 動画", "720P 動画", "写真", "詳細"],
                        "KESTRO-HD カメラを接続してください！", ("低", "オフ")),
        "pt_BR.UTF-8": ("Ferramenta de configuração KESTRO-HD V1.46",
                        ["Geral", "Vídeo 1080P", "Vídeo 720P", "Foto", "Avançado"],
                        "Conecte a câmera KESTRO-HD!", ("Baixa", "Desligado")),
        "pt_PT.UTF-8": ("Ferramenta de configuração KESTRO-HD V1.46",
                        ["Geral", "Vídeo 1080P", "Vídeo 720P", "Foto", "Avançado"],
                        "Ligue a câmara KESTRO-HD!", ("Baixa", "Desligado")),
    }

    @classmethod
    def setUpClass(cls):
        cls.locales = tempfile.mkdtemp(prefix="kestro-locales-")
        for name in cls.LANGUAGES:
            subprocess.run(["localedef", "-i", name.split(".")[0], "-f", "UTF-8",
                            f"{cls.locales}/{name}"], check=True)

    @classmethod
    def tearDownClass(cls):
        subprocess.run(["rm", "-rf", cls.locales], check=False)

    def test_the_window_speaks_the_users_language(self):
        for name, (title, tabs, status, photo) in self.LANGUAGES.items():
            with self.subTest(locale=name):
                env = {**os.environ, "LOCPATH": self.locales, "LC_ALL": name, "LANG": name}
                process = subprocess.Popen([WINE_RUN, PROGRAM], env=env,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                try:
                    self.assertTrue(wait_for(lambda: Screen().window(title), 60),
                                    f"no window titled {title!r}")
                    screen = Screen()
                    window = screen.window(title)
                    shown = [t for t in screen.tabs if t["window"] == window]
                    self.assertEqual([t["text"] for t in shown], tabs)
                    self.assertEqual(screen.control(title, "Edit", ident=1001)["text"], status)
                    time.sleep(0.5)
                    screenshot(f"language-{name.split('.')[0]}")
                    click(shown[self.PHOTO_TAB]["x"], shown[self.PHOTO_TAB]["y"])

                    def photo_words():
                        screen = Screen()
                        words = [screen.control(title, ident=ident)
                                 for ident in (self.QUALITY_LOW, self.SELF_TIMER_OFF)]
                        return None if None in words else tuple(w["text"] for w in words)
                    self.assertEqual(wait_for(photo_words, 20), photo)
                    screenshot(f"language-{name.split('.')[0]}-photo")
                finally:
                    process.terminate()
                    process.wait(10)


if __name__ == "__main__":
    unittest.main(verbosity=2)
