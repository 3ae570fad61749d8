"""kestro-settings eject and apply --eject against a real UDisks. The module starts a system bus
of its own (DBUS_SYSTEM_BUS_ADDRESS), systemd-udevd and udisksd; each test makes a loop device
over a small ext4 image, has UDisks mount it, and runs the tool with a simulated camera whose
mass-storage child has the loop device's numbers. Everything started is stopped, and every loop
device detached, however a test ends."""

import contextlib
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "e2e"))
import settings_files as sf  # noqa: E402

PROGRAM = os.environ["KESTRO_SETTINGS_PROGRAM"]
SIMULATED_CAMERA = HERE.parents[1] / "scripts/lib/simulated_camera.sh"
UDISKSD = "/usr/libexec/udisks2/udisksd"
UDEVD = "/lib/systemd/systemd-udevd"
EJECTED = "Card ejected: safe to unplug.\n"

BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
"""

folder = None
system_bus = None
empty_bus = None


def wait_for(probe, what, timeout=30.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    raise AssertionError(f"timed out waiting for {what}")


def start(command, log, **kwargs):
    """A daemon of the test's, stopped when the module ends."""
    process = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT, **kwargs)
    unittest.addModuleCleanup(stop, process)
    return process


def stop(process):
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def start_bus(name, log):
    socket = folder / f"{name}.socket"
    config = folder / f"{name}.conf"
    config.write_text(BUS_CONFIG.format(socket=socket))
    start(["dbus-daemon", f"--config-file={config}", "--nofork"], log)
    wait_for(socket.exists, f"the {name} bus")
    return f"unix:path={socket}"


def setUpModule():
    global folder, system_bus, empty_bus
    folder = pathlib.Path(tempfile.mkdtemp(prefix="kestro-eject-"))
    unittest.addModuleCleanup(shutil.rmtree, folder, ignore_errors=True)
    log = open(folder / "daemons.log", "w")
    unittest.addModuleCleanup(log.close)
    system_bus = start_bus("system", log)
    # A bus on which nothing provides UDisks, as on a system without it.
    empty_bus = start_bus("empty", log)
    start([UDEVD], log)
    os.environ["DBUS_SYSTEM_BUS_ADDRESS"] = system_bus
    start([UDISKSD, "--no-sigint"], log)
    wait_for(lambda: subprocess.run(["udisksctl", "status"], capture_output=True).returncode == 0,
             "udisksd")


def mounted(mount):
    with open("/proc/self/mountinfo") as table:
        return any(line.split()[4] == str(mount) for line in table)


def detach(loop):
    subprocess.run(["losetup", "-d", loop], stderr=subprocess.DEVNULL, check=False)


def debugfs_cat(image, name):
    return subprocess.run(["debugfs", "-R", f"cat /{name}", str(image)], capture_output=True,
                          check=True).stdout


class Card(unittest.TestCase):
    """A card for each test: an ext4 image on a loop device that UDisks has mounted."""

    def setUp(self):
        self.image = folder / f"{self.id().rsplit('.', 1)[-1]}.img"
        subprocess.run(["truncate", "-s", "8M", str(self.image)], check=True)
        subprocess.run(["mkfs.ext4", "-q", "-L", "KESTROCARD", str(self.image)], check=True)
        self.loop = subprocess.run(["losetup", "-f", "--show", str(self.image)],
                                   capture_output=True, text=True, check=True).stdout.strip()
        self.addCleanup(detach, self.loop)
        subprocess.run(["udevadm", "settle", "-t", "10"], check=False)
        mount = wait_for(self.try_mount, f"UDisks to mount {self.loop}")
        self.mount = pathlib.Path(mount)
        self.addCleanup(self.unmount_left_over)

    def try_mount(self):
        result = subprocess.run(["udisksctl", "mount", "--no-user-interaction", "-b", self.loop],
                                capture_output=True, text=True)
        # "Mounted /dev/loop0 at /media/root/KESTROCARD"
        return result.stdout.strip().split(" at ", 1)[1].rstrip(".") if result.returncode == 0 \
            else None

    def unmount_left_over(self):
        if mounted(self.mount):
            subprocess.run(["umount", "-l", str(self.mount)], check=False)
            shutil.rmtree(self.mount, ignore_errors=True)

    def attached(self):
        return pathlib.Path(f"/sys/block/{pathlib.Path(self.loop).name}/loop/backing_file").exists()

    def tool(self, *args, camera=True, bus=None):
        """kestro-settings in a mount namespace of its own whose /sys/bus holds the simulated
        camera, its card being this loop device; UDisks' mounts and unmounts still reach it."""
        script = """
          set -euo pipefail
          source "$1"
          mount -t tmpfs -o size=64k,mode=0755 kestro-sim /sys/bus
          if [[ $2 == yes ]]; then
            plug_simulated_camera
            plug_simulated_card "$3"
          fi
          shift 3
          exec "$@"
        """
        env = dict(os.environ, DBUS_SYSTEM_BUS_ADDRESS=bus or system_bus)
        return subprocess.run(
            ["unshare", "--mount", "--propagation", "slave", "--", "bash", "-c", script, "bash",
             str(SIMULATED_CAMERA), "yes" if camera else "no", str(self.mount), PROGRAM,
             *map(str, args)], capture_output=True, text=True, env=env, timeout=120)


class Eject(Card):

    def test_the_cameras_card_is_unmounted_and_its_device_detached(self):
        (self.mount / "DIRUVAVER.bin").write_bytes(sf.whole_file())
        result = self.tool("eject")
        self.assertEqual((result.returncode, result.stdout, result.stderr),
                         (0, f"Unmounted {self.mount}\n{EJECTED}", ""))
        self.assertFalse(mounted(self.mount))
        self.assertFalse(self.attached(), "the loop device is deleted")
        # Unmounting wrote out what was cached: the image holds the file.
        self.assertEqual(debugfs_cat(self.image, "DIRUVAVER.bin"), sf.whole_file())

    def test_a_card_in_use_is_refused_and_stays_mounted(self):
        on_card = self.mount / "DIRUVAVER.bin"
        on_card.write_bytes(sf.whole_file())
        with open(on_card, "rb"):
            result = self.tool("eject", "--json")
            self.assertEqual(result.returncode, 1, result.stderr)
            document = json.loads(result.stdout)
            self.assertEqual((document["ejected"], document["status"], document["unmounted"]),
                             (False, "busy", []))
            self.assertIn(f"python3 ({os.getpid()})", document["holders"])
            self.assertTrue(document["message"].startswith(
                "The card is in use, so it was not ejected. Close the files on it and try "
                f"again.\nIt is held open by python3 ({os.getpid()})"), document["message"])
        self.assertTrue(mounted(self.mount))
        self.assertTrue(self.attached())
        self.assertEqual(on_card.read_bytes(), sf.whole_file())

    def test_a_card_named_by_a_file_on_it_without_the_camera(self):
        (self.mount / "DIRUVAVER.bin").write_bytes(sf.whole_file())
        result = self.tool("eject", self.mount / "DIRUVAVER.bin", "--json", camera=False)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(json.loads(result.stdout), {
            "ejected": True, "status": "ejected", "unmounted": [str(self.mount)],
            "powered_off": True, "holders": [], "message": EJECTED.strip()})
        self.assertFalse(mounted(self.mount))

    def test_apply_ejects_the_card_once_every_file_is_written(self):
        for name in ("DIRUVAVER.bin", "COPY.bin"):
            (self.mount / name).write_bytes(sf.whole_file())
        profile = folder / "profile.json"
        profile.write_text('{"photo.photo_size": "640x480"}')
        result = self.tool("apply", "--eject", profile, self.mount / "DIRUVAVER.bin",
                           self.mount / "COPY.bin", camera=False)
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = result.stdout.splitlines()
        self.assertEqual(len(lines), 4, result.stdout)
        self.assertTrue(lines[0].startswith(f"{self.mount}/DIRUVAVER.bin: written"))
        self.assertTrue(lines[1].startswith(f"{self.mount}/COPY.bin: written"))
        self.assertEqual(lines[2:], [f"Unmounted {self.mount}", EJECTED.strip()])
        self.assertFalse(mounted(self.mount))
        self.assertFalse(self.attached())
        written = debugfs_cat(self.image, "DIRUVAVER.bin")
        self.assertEqual(len(written), 380)
        self.assertNotEqual(written, sf.whole_file())

    def test_apply_as_json_says_each_file_then_each_card(self):
        on_card = [self.mount / name for name in ("DIRUVAVER.bin", "COPY.bin")]
        profile = folder / "profile.json"
        profile.write_text('{"photo.photo_size": "640x480"}')
        for held in (True, False):
            with self.subTest(held_open=held):
                for path in on_card:
                    path.write_bytes(sf.whole_file())
                with open(on_card[1], "rb") if held else contextlib.nullcontext():
                    result = self.tool("apply", "--eject", "--json", profile, *on_card,
                                       camera=False)
                self.assertEqual((result.returncode, result.stderr), (1 if held else 0, ""))
                document = json.loads(result.stdout)
                self.assertEqual([(f["file"], f["written"]) for f in document["files"]],
                                 [(str(path), True) for path in on_card])
                self.assertEqual(len(document["ejects"]), 1, "one card, ejected once")
                eject = document["ejects"][0]
                self.assertEqual(eject["file"], str(on_card[0]))
                if held:
                    self.assertEqual((eject["ejected"], eject["status"], eject["unmounted"]),
                                     (False, "busy", []))
                    self.assertIn(f"python3 ({os.getpid()})", eject["holders"])
                    self.assertTrue(mounted(self.mount))
                    self.assertEqual(len(on_card[1].read_bytes()), 380)
                else:
                    self.assertEqual(eject, {
                        "file": str(on_card[0]), "ejected": True, "status": "ejected",
                        "unmounted": [str(self.mount)], "powered_off": True, "holders": [],
                        "message": EJECTED.strip()})
                    self.assertFalse(mounted(self.mount))

    def test_without_udisks_the_message_says_so_and_what_to_type(self):
        result = self.tool("eject", bus=empty_bus)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, "")
        lines = result.stderr.splitlines()
        self.assertEqual(lines[:2], [
            "This system has no UDisks service to eject the card with.",
            f"To unmount it by hand: umount '{self.mount}'"])
        self.assertIn("org.freedesktop.UDisks2", lines[2])
        self.assertTrue(mounted(self.mount))

        # A file off the card is on no disk to eject: nothing to type is offered for it.
        off_card = folder / "elsewhere.bin"
        off_card.write_bytes(sf.whole_file())
        result = self.tool("eject", off_card, camera=False, bus=empty_bus)
        self.assertEqual((result.returncode, result.stdout), (1, ""))
        self.assertIn(result.stderr.splitlines()[0], (
            "There is no card to eject.", "This is not a removable card, so it was not ejected."))
        self.assertNotIn("umount", result.stderr)


if __name__ == "__main__":
    unittest.main()
