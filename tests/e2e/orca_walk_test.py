"""What a real screen reader says: Orca, headless, walking the window with the keyboard.

Orca runs with settings of its own and speaks through speech-dispatcher, whose generic module
writes each text to a file instead of a sound card; Orca's debug file holds every text it sends
to speech, in order. Each step presses keys and compares what Orca said with the table.
"""

import collections
import os
import pathlib
import re
import shutil
import signal
import subprocess
import tempfile
import threading
import time
import tty
import unittest

import kestro_driver as kd
import settings_files as sf

LOADED_STATUS = "KESTRO Configuration! FW ver:V1.0"

# Orca's own settings: positions spoken as a control gets the keyboard ("4 of 5"); no tutorial
# messages and no echo of the keys, which would only make the transcript longer.
ORCA_SETTINGS = """{
  "general": {"enablePositionSpeaking": true, "enableTutorialMessages": false,
              "enableKeyEcho": false, "enableBraille": false,
              "speechServerFactory": "orca.speechdispatcherfactory",
              "firstStart": false},
  "profiles": {"default": {"profile": ["Default", "default"],
               "enablePositionSpeaking": true, "enableTutorialMessages": false,
               "enableKeyEcho": false, "enableBraille": false, "firstStart": false}},
  "pronunciations": {},
  "keybindings": {}
}
"""

# speech-dispatcher speaks through its generic module into a file, and plays nothing: libao's
# null driver stands in for a sound card.
SPEECH_DISPATCHER_CONFIG = """AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
AudioOutputMethod "libao"
LogLevel 1
"""

CAPTURE_MODULE = """GenericExecuteSynth "printf '%s\\\\n' \\"$DATA\\" >> {file}"
AddVoice "en" "MALE1" "capture"
"""

# (keys pressed, what Orca says then), for a walk over every page that starts on "Load" after the
# file is loaded: Tab through each page in reading order, arrows in a group and on a slider, Where
# Am I (keypad Enter) on a radio button and on a slider, Ctrl+Page Up/Down from a slider, a radio
# button and a button. Keys are xdotool's names.
WALK = [
    ('Tab Tab Tab Tab Tab Tab Tab Tab Tab', [
        'Generate push button.', 'Save profile... push button.', 'Apply profile... push button.',
        'History... push button.',
        'The files this program replaced: compare one, load it or put it back.',
        'About push button.', 'Review changes... push button.', 'Revert push button.',
        'Set every page back to the loaded file.', 'Page defaults push button.',
        'Set the page shown back to its start-up defaults.', 'General Settings page tab.',
        '1 of 5.',
    ]),
    ('Tab', ['Language combo box.', 'Deutschland.', '5 of 10.']),
    ('Tab', ['Date Setting panel.', 'Date text.', '07/14/2021 selected.']),
    ('Tab', ['Time text.', '09:41:05 selected.']),
    ('Tab', ['Now push button.', "Set the date and time to this computer's clock."]),
    ('Tab', ['Set the clock when writing check box not checked.']),
    ('Tab', ['Power On Auto Recording.', 'OFF.', 'selected radio button', '2 of 2.']),
    ('Tab', ['Auto Power Off.', '1Min.', 'selected radio button', '4 of 5.']),
    ('Tab', ['Video Type.', 'MP4.', 'selected radio button', '3 of 3.']),
    ('Tab', ['Image Flip.', 'ON.', 'selected radio button', '2 of 2.']),
    ('Tab', ['Light Frequency.', '60Hz.', 'selected radio button', '2 of 2.']),
    ('Tab', ['TV Mode.', 'PAL.', 'selected radio button', '2 of 2.']),
    ('Tab', ['Date Format.', 'DMY.', 'selected radio button', '3 of 3.']),
    # A choice that differs from the loaded file says so in its description. Orca reads it with
    # the choice and once more as it hears that the description changed.
    ('Left', [
        'MDY.', 'selected radio button', '2 of 3.', 'Changed: the loaded file has DMY.',
        'Changed: the loaded file has DMY.',
    ]),
    ('Right', ['DMY.', 'selected radio button', '3 of 3.']),
    ('KP_Enter', ['Date Format.', 'DMY radio button.', 'selected.', '3 of 3.']),
    ('ctrl+Next', [
        '1080P Video Settings page tab.', '2 of 5.', 'Movie Quality.', 'Normal.',
        'selected radio button', '2 of 3.',
    ]),
    ('Tab', ['Loop Recording.', 'ON.', 'selected radio button', '2 of 2.']),
    ('Tab', ['Movie Cycle.', '25Min.', 'selected radio button', '5 of 5.']),
    ('Tab', ['Movie WDR.', 'ON.', 'selected radio button', '2 of 2.']),
    ('Tab', ['Audio.', 'OFF.', 'selected radio button', '1 of 2.']),
    ('Tab', ['Date Stamp.', 'ON.', 'selected radio button', '2 of 2.']),
    ('Tab', ['Time Lapse combo box.', '10s.', '7 of 8.']),
    ('Tab', ['Load push button.']),
    ('Tab', ['Generate push button.']),
    ('ctrl+Next', [
        '720P Video Settings page tab.', '3 of 5.', 'Frame Rate.', '30FPS.',
        'selected radio button', '2 of 2.',
    ]),
    ('Tab', ['Movie Quality.', 'Low.', 'selected radio button', '3 of 3.']),
    ('Tab', ['Loop Recording.', 'ON.', 'selected radio button', '2 of 2.']),
    ('Tab', ['Movie Cycle.', '15Min.', 'selected radio button', '4 of 5.']),
    ('Tab', ['Movie WDR.', 'ON.', 'selected radio button', '2 of 2.']),
    ('Tab', ['Audio.', 'OFF.', 'selected radio button', '1 of 2.']),
    ('Tab', ['Date Stamp.', 'ON.', 'selected radio button', '2 of 2.']),
    ('Tab', ['Time Lapse combo box.', '1s.', '4 of 8.']),
    ('Tab', ['Load push button.']),
    ('Tab', ['Generate push button.']),
    ('ctrl+Next', [
        'Photo Settings page tab.', '4 of 5.', 'Photo Size.', '1280x960.', 'selected radio button',
        '3 of 4.',
    ]),
    ('Tab', ['Photo Quality.', 'Low.', 'selected radio button', '3 of 3.']),
    ('Tab', ['Photo Stamp.', 'OFF.', 'selected radio button', '1 of 2.']),
    ('Tab', ['Self Timer.', '10s.', 'selected radio button', '4 of 4.']),
    ('Tab', ['Continue Shot.', '5s.', 'selected radio button', '3 of 4.']),
    ('Tab', ['Load push button.']),
    ('Tab', ['Generate push button.']),
    ('ctrl+Next', ['Advanced Settings page tab.', '5 of 5.', 'Sharpness vertical slider Low.']),
    ('Tab', ['Exposure vertical slider -1.0.']),
    ('Tab', ['Contrast vertical slider High.']),
    ('Down', ['Higher', 'Changed: the loaded file has High.']),
    ('Down', ['Normal']),
    ('Up', ['Higher']),
    ('KP_Enter', ['Contrast vertical slider Higher 25 percent.',
                  'Changed: the loaded file has High.']),
    ('ctrl+Prior', [
        'Photo Settings page tab.', '4 of 5.', 'Continue Shot.', '5s.', 'selected radio button',
        '3 of 4.',
    ]),
    ('ctrl+Next', [
        'Advanced Settings (1) page tab.', '5 of 5.', 'Contrast vertical slider Higher.',
        'Changed: the loaded file has High.',
    ]),
    ('Tab', ['Saturation vertical slider Lower.']),
    ('Tab', ['Color Option vertical slider Warmer.']),
    ('Tab', ['White Balance vertical slider Fluorescent2.']),
    ('Tab', ['Load push button.']),
    ('Tab', ['Generate push button.']),
]


class DebugOutput:
    """Orca's debug output, read as it is written. Orca buffers a debug file unless it is a
    terminal, so it writes to a pseudo-terminal, which it flushes line by line. Keeps what Orca
    sent to speech and how many key releases it has handled, and the last lines for a failure."""

    SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:\{.*\})?$")

    def __init__(self):
        self.master, self.terminal = os.openpty()
        tty.setraw(self.terminal)
        self.path = os.ttyname(self.terminal)
        self.said = []
        self.releases = 0
        self.last_lines = collections.deque(maxlen=60)
        self.lock = threading.Lock()
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            *lines, pending = (pending + chunk).split(b"\n")
            with self.lock:
                for raw in lines:
                    line = raw.decode(errors="replace").rstrip("\r")
                    self.last_lines.append(line)
                    if found := self.SPEECH.search(line):
                        self.said.append(found.group(1))
                    elif line.startswith("^^^^^ PROCESS ATSPI_KEY_RELEASED_EVENT"):
                        self.releases += 1

    def close(self):
        os.close(self.terminal)
        os.close(self.master)

    def spoken(self):
        """Every text Orca has sent to speech, in order."""
        with self.lock:
            return list(self.said)

    def keys_taken(self):
        with self.lock:
            return self.releases

    def tail(self):
        with self.lock:
            return "\n".join(self.last_lines)


class OrcaWalk(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        cls.folder = pathlib.Path(tempfile.mkdtemp(prefix="kestro-orca-"))
        source = cls.folder / "source.bin"
        source.write_bytes(sf.whole_file())
        kd.unplug_camera()
        kd.plug_camera()
        cls.tool = kd.Tool(cls.folder, [str(source)])
        cls.tool.wait_status(LOADED_STATUS)
        cls.orca = None
        cls.debug = None
        for _ in range(2):
            if cls.start_orca():
                break
            cls.stop_orca()
        else:
            errors = (cls.folder / "orca.err").read_text(errors="replace")
            raise AssertionError(f"Orca did not start:\n{errors[-3000:]}\n"
                                 f"{cls.debug.tail()}")

    @classmethod
    def start_orca(cls):
        settings = cls.folder / "orca-settings"
        shutil.rmtree(settings, ignore_errors=True)
        settings.mkdir()
        (settings / "user-settings.conf").write_text(ORCA_SETTINGS)
        config = cls.folder / "config" / "speech-dispatcher"
        (config / "modules").mkdir(parents=True, exist_ok=True)
        (config / "speechd.conf").write_text(SPEECH_DISPATCHER_CONFIG)
        (config / "modules" / "capture.conf").write_text(
            CAPTURE_MODULE.format(file=cls.folder / "speech.txt"))
        (cls.folder / ".libao").write_text("default_driver=null\n")
        env = dict(os.environ, HOME=str(cls.folder), XDG_CONFIG_HOME=str(cls.folder / "config"),
                   XDG_RUNTIME_DIR=str(cls.folder))
        cls.debug = DebugOutput()
        cls.errors = (cls.folder / "orca.err").open("w")
        cls.orca = subprocess.Popen(
            ["orca", "-u", str(settings), "--debug-file", cls.debug.path], env=env,
            stdout=subprocess.DEVNULL, stderr=cls.errors)
        try:
            kd.wait_for(lambda: "Screen reader on." in cls.debug.spoken(), "Orca", 30)
            kd.xdotool("windowfocus", "--sync", cls.tool.window)
            kd.wait_for(lambda: any("Load" in s for s in cls.debug.spoken()),
                        "Orca at the first focus", 20)
        except AssertionError:
            return False
        cls.settle()
        return True

    @classmethod
    def stop_orca(cls):
        if cls.orca is not None and cls.orca.poll() is None:
            cls.orca.send_signal(signal.SIGTERM)
            try:
                cls.orca.wait(timeout=10)
            except subprocess.TimeoutExpired:
                cls.orca.kill()
                cls.orca.wait()
        if cls.debug is not None:
            cls.debug.close()
            cls.errors.close()

    @classmethod
    def tearDownClass(cls):
        cls.stop_orca()
        output = cls.tool.close()
        kd.unplug_camera()
        shutil.rmtree(cls.folder, ignore_errors=True)
        if output.strip():
            print(output)

    @classmethod
    def settle(cls, wanted=0, quiet=1.0, timeout=15.0):
        """Waits until Orca has taken `wanted` key releases in all, and then has said nothing new
        for `quiet` seconds; returns all it has said."""
        start = time.monotonic()
        while cls.debug.keys_taken() < wanted and time.monotonic() - start < timeout:
            time.sleep(0.1)
        heard = cls.debug.spoken()
        quiet_since = time.monotonic()
        while time.monotonic() - start < timeout and time.monotonic() - quiet_since < quiet:
            time.sleep(0.1)
            now = cls.debug.spoken()
            if now != heard:
                heard = now
                quiet_since = time.monotonic()
        return heard

    def press(self, keys):
        """Presses keys as the keyboard does, so that Orca hears them too; returns what it said."""
        before = len(self.settle(quiet=0.3))
        taken = self.debug.keys_taken()
        pressed = keys.split()
        # The accessibility bus passes the last key on only when another comes: a Shift, which
        # neither Orca nor the window acts on, follows the keys.
        kd.xdotool("key", "--delay", "150", *pressed, "Shift_L")
        return self.settle(taken + len(pressed))[before:]

    def test_the_keyboard_walk_reads_every_stop_as_shown(self):
        if os.environ.get("KESTRO_ORCA_RECORD"):
            for keys in os.environ["KESTRO_ORCA_RECORD"].split(","):
                print(repr(keys), self.press(keys))
            return
        said = [(keys, self.press(keys)) for keys, _ in WALK]
        self.assertEqual(said, WALK)


if __name__ == "__main__":
    unittest.main()
