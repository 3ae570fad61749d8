"""Drives the real kestro-config window from outside, as a user would.

Clicks and keys are real X input events (xdotool); what the window shows is read through the
accessibility tree (AT-SPI). The GTK file chooser is answered by typing a path into it. The
simulated camera is a directory in the tmpfs that run_e2e.sh mounted over /sys/bus.
"""

import os
import re
import pathlib
import shutil
import subprocess
import time

import pyatspi

PROGRAM = os.environ.get("KESTRO_PROGRAM", "")
APP_NAME = pathlib.Path(PROGRAM).name
TITLE = "KESTRO-HD Configuration Tool V1.46"
USB_DEVICES = pathlib.Path("/sys/bus/usb/devices")


def plug_camera(vendor="0603", product="8611", name="1-1"):
    device = USB_DEVICES / name
    device.mkdir(parents=True, exist_ok=True)
    (device / "idVendor").write_text(vendor + "\n")
    (device / "idProduct").write_text(product + "\n")


def plug_card(mount_point, name="1-1"):
    """Gives the camera plugged in as `name` a card reader whose card is the file system mounted
    at mount_point: a block device below the camera's folder with the mount's device numbers."""
    number = os.stat(mount_point).st_dev
    disk = USB_DEVICES / name / f"{name}:1.0/host0/target0:0:0/0:0:0:0/block/sdk"
    disk.mkdir(parents=True, exist_ok=True)
    (disk / "dev").write_text(f"{os.major(number)}:{os.minor(number)}\n")


def unplug_camera():
    shutil.rmtree("/sys/bus/usb", ignore_errors=True)


def wait_for(probe, what, timeout=20.0):
    """Calls probe until it returns something true; fails the test after timeout seconds."""
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        try:
            found = probe()
            if found:
                return found
        except Exception as error:  # the accessibility tree changes under us; try again
            last_error = error
        time.sleep(0.2)
    raise AssertionError(f"timed out waiting for {what} (last error: {last_error})")


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout


def windows_named(name):
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"],
                            capture_output=True, text=True)
    return result.stdout.split()


def is_tooltip(window):
    result = subprocess.run(["xprop", "-id", window, "_NET_WM_WINDOW_TYPE"],
                            capture_output=True, text=True)
    return "_NET_WM_WINDOW_TYPE_TOOLTIP" in result.stdout


def find_all(node, predicate, found=None):
    found = [] if found is None else found
    if predicate(node):
        found.append(node)
    for child in node:
        if child is not None:
            find_all(child, predicate, found)
    return found


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def centre(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def settled_centre(node):
    """The centre of `node` once it stays put: the window refits while its pages are being built
    after the first frame, and after the bar comes or goes, which moves the controls below."""
    seen = []

    def still():
        seen.append(centre(node))
        return len(seen) >= 2 and seen[-1] == seen[-2]

    wait_for(still, "the control to stay put")
    return seen[-1]


def click_at(x, y):
    # A tooltip left by the control the pointer rested on could stand where the click lands (a
    # busy machine is slow to take it away): the pointer first rests off the window, in the
    # screen's far corner, until no tooltip is up, and then goes straight to its target.
    width, height = xdotool("getdisplaygeometry").split()
    xdotool("mousemove", "--sync", str(int(width) - 1), str(int(height) - 1))
    wait_for(lambda: not [w for w in windows_named(APP_NAME) if is_tooltip(w)], "no tooltip")
    xdotool("mousemove", "--sync", str(x), str(y), "click", "1")


class Tool:
    """One run of the program, started fresh in `folder`."""

    def __init__(self, folder, args=(), env=None, title=TITLE):
        """env: variables to set for this run (a language); title: the window's, as translated."""
        self.title = title
        self.process = subprocess.Popen([PROGRAM, *args], cwd=folder, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, text=True,
                                        env={**os.environ, **(env or {})})
        self.window = wait_for(lambda: windows_named(title), "the main window")[0]
        self.app = wait_for(self._find_app, "the program on the accessibility bus")
        wait_for(lambda: self._frame(), "the main window in the accessibility tree")

    def _find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == APP_NAME:
                return app
        return None

    def _frame(self):
        for child in self.app:
            if child is not None and child.name == self.title:
                return child
        return None

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
        try:
            output, _ = self.process.communicate(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            output, _ = self.process.communicate()
        return output

    def exited(self):
        return self.process.poll() is not None

    # What the window shows.

    def status_text(self):
        line = find_all(self._frame(), lambda n: n.getRoleName() == "status bar")[0]
        return line.queryText().getText(0, -1)

    def wait_status(self, expected):
        return wait_for(lambda: self.status_text() == expected, f"status line {expected!r}")

    def camera_indicator(self):
        """The label beside the status line that says whether the camera is plugged in."""
        return wait_for(lambda: find_all(self._frame(), lambda n: n.getRoleName() == "label"
                                         and n.name.startswith("Camera ")), "the indicator")[0]

    def showing_named(self, name):
        """What the window shows under this name, whatever its role."""
        return self._showing(lambda n: n.name == name)

    def radio_checked(self, label):
        """Whether the showing radio button with this label is checked."""
        buttons = self._showing(lambda n: n.getRoleName() == "radio button" and n.name == label)
        if len(buttons) != 1:
            raise AssertionError(f"{len(buttons)} showing radio buttons labelled {label!r}")
        return buttons[0].getState().contains(pyatspi.STATE_CHECKED)

    def _showing(self, predicate):
        return find_all(self._frame(), lambda n: showing(n) and predicate(n))

    # What the user does.

    def press(self, label):
        button = wait_for(lambda: self._showing(
            lambda n: n.getRoleName() == "push button" and n.name == label), f"button {label}")[0]
        click_at(*settled_centre(button))

    def select_tab(self, label):
        # A tab's title counts its changed settings after the name: "General Settings (2)".
        tab = wait_for(lambda: self._showing(
            lambda n: n.getRoleName() == "page tab" and re.fullmatch(
                re.escape(label) + r"( \(\d+\))?", n.name)), f"tab {label}")[0]
        click_at(*settled_centre(tab))
        wait_for(lambda: tab.getState().contains(pyatspi.STATE_SELECTED), f"tab {label} selected")

    def click_radio(self, label):
        buttons = wait_for(lambda: self._showing(
            lambda n: n.getRoleName() == "radio button" and n.name == label), f"radio {label}")
        click_at(*settled_centre(buttons[0]))
        wait_for(lambda: self.radio_checked(label), f"radio {label} checked")

    def take_message(self):
        """Waits for a message box, returns its text and presses OK."""
        box = wait_for(lambda: windows_named(APP_NAME), "a message box")[0]
        time.sleep(0.3)
        dialogs = wait_for(lambda: [
            child for child in self.app
            if child is not None and child.name != self.title and showing(child)
        ], "the message box in the accessibility tree")
        labels = [n.name for n in find_all(dialogs[0], lambda n: n.getRoleName() == "label")]
        xdotool("windowfocus", "--sync", box)
        xdotool("key", "Return")
        # OK may bring up the next message at once, under the same title.
        wait_for(lambda: box not in windows_named(APP_NAME), "the message box to close")
        return "\n".join(label for label in labels if label)

    def take_question(self, answer):
        """Waits for a yes/no question, returns its text and clicks the `answer` button."""
        question = wait_for(lambda: windows_named(APP_NAME), "a question")[0]
        time.sleep(0.3)
        dialog = wait_for(lambda: [
            child for child in self.app
            if child is not None and child.name != self.title and showing(child)
        ], "the question in the accessibility tree")[0]
        labels = [n.name for n in find_all(dialog, lambda n: n.getRoleName() == "label")]
        button = wait_for(lambda: find_all(
            dialog, lambda n: n.getRoleName() == "push button" and n.name == answer),
            f"the {answer!r} button")[0]
        click_at(*centre(button))
        # An answer may bring up the next message at once, under the same title.
        wait_for(lambda: question not in windows_named(APP_NAME), "the question to close")
        return "\n".join(label for label in labels if label)

    def no_message_within(self, seconds=1.5):
        time.sleep(seconds)
        # A tooltip's window bears the program's name too (a link's, under a resting pointer).
        return not [w for w in windows_named(APP_NAME) if not is_tooltip(w)]

    def answer_file_dialog(self, title, path):
        """Types a path into the file chooser titled `title` and confirms it."""
        dialog = wait_for(lambda: windows_named(title), f"the {title!r} dialog")[0]
        time.sleep(0.5)
        xdotool("windowfocus", "--sync", dialog)
        # Ctrl+L opens the location entry in both the open and the save chooser.
        xdotool("key", "ctrl+l")
        time.sleep(0.2)
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "15", str(path))
        time.sleep(0.2)
        xdotool("key", "Return")
        wait_for(lambda: not windows_named(title), f"the {title!r} dialog to close")
        time.sleep(0.5)

    def confirm_file_dialog(self, title):
        """Presses Return in the file chooser titled `title`: OK on what it offers."""
        self._close_file_dialog(title, "Return")

    def cancel_file_dialog(self, title):
        self._close_file_dialog(title, "Escape")

    def _close_file_dialog(self, title, key):
        dialog = wait_for(lambda: windows_named(title), f"the {title!r} dialog")[0]
        time.sleep(0.5)
        xdotool("windowfocus", "--sync", dialog)
        xdotool("key", key)
        wait_for(lambda: not windows_named(title), f"the {title!r} dialog to close")
        time.sleep(0.5)

    def file_dialog_open(self, title):
        return bool(windows_named(title))
