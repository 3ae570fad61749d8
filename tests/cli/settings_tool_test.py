"""kestro-settings as scripts and people at a terminal use it."""

import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "e2e"))
import settings_files as sf  # noqa: E402

PROGRAM = os.environ.get("KESTRO_SETTINGS_PROGRAM", "")
KEPT = pathlib.Path(os.environ.get("XDG_STATE_HOME", "")) / "kestro-config" / "replaced"
MANUAL_PAGE = pathlib.Path(__file__).resolve().parents[2] / "res/linux/kestro-settings.1.scd"
KEY_COUNT = 35

# Codes the window has no control for, a list index and slider positions outside their tables,
# and a clock out of range.
ODD = dict(sf.SAMPLE, photoSize=4, dateFormat=3, autoPowerOff=5, language=10, exposure=20,
           clockYear=2051)


def run(*args, stdin=None):
    return subprocess.run([PROGRAM, *map(str, args)], capture_output=True, text=True, input=stdin,
                          timeout=60)


class Folder(unittest.TestCase):

    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="kestro-cli-"))
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)

    def write(self, name, data):
        path = self.folder / name
        path.write_bytes(data if isinstance(data, bytes) else data.encode())
        return path

    def snapshot(self):
        """Every file in the folder with its bytes and modification time."""
        return {p.name: (p.read_bytes(), p.stat().st_mtime_ns)
                for p in self.folder.iterdir() if p.is_file()}

    def assert_written(self, stdout, *files):
        """One line per file written; a file written over another names the copy kept of the
        other, which holds its bytes. `files` are (path, the replaced bytes or None) pairs."""
        lines = stdout.splitlines(keepends=True)
        self.assertEqual(len(lines), len(files), stdout)
        for line, (path, replaced) in zip(lines, files):
            if replaced is None:
                self.assertEqual(line, f"{path}: written and verified\n")
                continue
            prefix = f"{path}: written and verified (the file it replaced is kept as "
            self.assertTrue(line.startswith(prefix) and line.endswith(")\n"), line)
            kept = pathlib.Path(line[len(prefix):-2])
            self.assertEqual(kept.parent, KEPT)
            self.assertTrue(kept.name.endswith("Z_" + path.name), kept.name)
            self.assertEqual(kept.read_bytes(), replaced)

    def assert_refused(self, result, status, *in_error):
        self.assertEqual(result.returncode, status, result.stderr)
        self.assertEqual(result.stdout, "")
        for text in in_error:
            self.assertIn(text, result.stderr)


class Usage(Folder):

    def test_help_version_and_wrong_command_lines(self):
        help_text = run("--help")
        self.assertEqual(help_text.returncode, 0)
        for text in ("show", "set", "diff", "export", "apply", "camera", "card reader",
                     "Exit status"):
            self.assertIn(text, help_text.stdout)
        self.assertIn("--json", run("show", "--help").stdout)
        self.assertEqual(run("--version").stdout, "kestro-settings 1.46\n")
        for args in ([], ["frobnicate"], ["show"], ["show", "a", "b"], ["set"], ["diff", "a"],
                     ["apply", "p.json"], ["show", "--colour", "a"]):
            with self.subTest(args=args):
                result = run(*args)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertNotEqual(result.stderr, "")

    def test_help_manual_page_and_diff_agree_on_exit_statuses(self):
        # A file diff cannot read is a 2, as for a wrong command line: 1 means the files differ.
        a = self.write("a.bin", sf.whole_file())
        for unreadable in (self.folder / "missing.bin", self.write("short.bin", bytes(100))):
            with self.subTest(file=unreadable.name):
                self.assert_refused(run("diff", a, unreadable), 2, unreadable.name)
        said = {
            "help": " ".join(run("--help").stdout.split()),
            "manual page": " ".join(MANUAL_PAGE.read_text().replace("*", "").split()),
        }
        for where, text in said.items():
            with self.subTest(where=where):
                self.assertRegex(text, r"(?i)\b2 a wrong command line, (setting|key), value or "
                                       r"profile, or \(diff\) a file that could not be read")

    def test_empty_file_names_are_wrong_command_lines(self):
        # An empty -o "$OUT" would otherwise mean "no -o" and replace FILE.
        path = self.write("a.bin", sf.whole_file())
        profile = self.write("p.json", '{"video1080.audio": "ON"}')
        for args in (["set", path, "-o", "", "video1080.audio=ON"],
                     ["set", path, "--output=", "video1080.audio=ON"],
                     ["set", "", "-o", self.folder / "out.bin"],
                     ["show", ""], ["show", "--json", ""], ["export", ""],
                     ["diff", "", path], ["diff", path, ""],
                     ["apply", "", path], ["apply", profile, path, ""]):
            with self.subTest(args=args):
                before = self.snapshot()
                self.assert_refused(run(*args), 2, "a file name cannot be empty")
                self.assertEqual(self.snapshot(), before)

    def test_parser_messages_show_what_was_typed_escaped(self):
        hostile = "x\x1b]0;owned\x07\x1b[2J\udcff"
        for args, shown in ((["show", "a.bin", hostile], "not expected"),
                            (["show", "--" + hostile, "a.bin"], "not expected")):
            with self.subTest(args=args):
                result = subprocess.run([PROGRAM, *args], capture_output=True, timeout=60)
                self.assertEqual(result.returncode, 2)
                err = result.stderr.decode()
                self.assertIn(shown, err)
                self.assertIn("x\\x1B]0;owned\\x07\\x1B[2J\\xFF", err)
                self.assertNotIn("\x1b", err)
                self.assertNotIn("\x07", err)


class Show(Folder):

    def test_text_lists_every_setting_with_label_and_code(self):
        lines = run("show", self.write("a.bin", sf.whole_file())).stdout.splitlines()
        self.assertEqual(len(lines), 1 + KEY_COUNT)
        self.assertEqual(lines[0].split(), ["firmware", "V1.0"])
        words = [line.split() for line in lines]
        self.assertIn(["general.language", "Deutschland", "#4"], words)
        self.assertIn(["general.clock", "2021-07-14T09:41:05"], words)
        self.assertIn(["advanced.exposure", "-1.0", "#9"], words)

    def test_codes_the_window_cannot_show_are_listed_with_their_number(self):
        shown = run("show", self.write("odd.bin", sf.whole_file(fields=ODD))).stdout
        for line in ("photo.photo_size", "#4", "written back as 2304x1536"), \
                    ("advanced.exposure", "#20", "written back as -2.0"), \
                    ("general.clock", "2051-07-14T09:41:05", "written back as 2015-05-15T12:00:00"):
            self.assertTrue(any(all(part in shown_line for part in line)
                                for shown_line in shown.splitlines()), line)

    def test_json_is_one_document(self):
        path = self.write("odd.bin", sf.whole_file(fields=ODD, firmware=b"\xe9\x1b[2J"))
        document = json.loads(run("show", path, "--json").stdout)
        self.assertEqual(document["file"], str(path))
        self.assertEqual(document["firmware"], "\uffe9\x1b[2J")
        settings = document["settings"]
        self.assertEqual(len(settings), KEY_COUNT)
        self.assertEqual(settings["video1080.movie_cycle"], {"label": "25Min", "code": 5})
        self.assertEqual(settings["photo.photo_size"],
                         {"label": None, "code": 4, "written_as": "2304x1536"})
        self.assertEqual(settings["general.clock"]["code"], [2051, 7, 14, 9, 41, 5])
        shown = run("show", path).stdout
        self.assertNotIn("\x1b", shown, "no control characters at the terminal")
        self.assertIn("\\x1B[2J", shown, "shown escaped, as every text from outside is")


class Set(Folder):

    def test_refused_input_writes_nothing(self):
        path = self.write("a.bin", sf.whole_file())
        cases = [
            (["video1080.audio=LOUD"], "allowed: OFF, ON"),
            (["video.audio=ON"], "the settings are: general.language"),
            (["video1080.audio"], "is not KEY=VALUE"),
            (["general.clock=2051-01-01T00:00"], "2050-12-31T23:59:59"),
            (["photo.photo_size=#4"], "2304x1536, 1920x1080, 1280x960, 640x480"),
            (["video1080.audio=ON", "advanced.exposure=+3.0"], "advanced.exposure"),
            # A C1 control (CSI) typed into a value is shown escaped, not sent to the terminal.
            (["video1080.audio=O\u009b2J"], '"O\\xC2\\x9B2J" is not a value'),
        ]
        for changes, message in cases:
            with self.subTest(changes=changes):
                before = self.snapshot()
                self.assert_refused(run("set", path, *changes, "-o", self.folder / "out.bin"), 2,
                                    message)
                self.assert_refused(run("set", path, *changes), 2, message)
                self.assertEqual(self.snapshot(), before)

    def test_set_replaces_the_file_or_writes_out(self):
        path = self.write("a.bin", sf.whole_file())
        out = self.write("out.bin", b"an older file")
        result = run("set", path, "video1080.audio=on", "photo.photo_size=#6", "-o", out)
        self.assertEqual(result.returncode, 0)
        self.assert_written(result.stdout, (out, b"an older file"))
        expected = sf.with_field(sf.with_field(sf.with_field(
            sf.whole_file(), "video1080Audio", 1), "photoSize", 6), "videoTypeCopy", 2)
        self.assertEqual(out.read_bytes(), expected)
        self.assertEqual(path.read_bytes(), sf.whole_file())

        written = run("set", path, "video1080.audio=ON", "photo.photo_size=640x480").stdout
        self.assert_written(written, (path, sf.whole_file()))
        self.assertEqual(path.read_bytes(), expected)
        self.assertEqual(sorted(p.name for p in self.folder.iterdir()), ["a.bin", "out.bin"])

    def test_clock_now_is_the_moment_of_writing(self):
        path = self.write("a.bin", sf.body())
        before = time.time()
        self.assertEqual(run("set", path, "general.clock=now").returncode, 0)
        written = path.read_bytes()
        self.assertEqual(len(written), 380)
        clock = [sf.field(written, name) for name in
                 ("clockYear", "clockMonth", "clockDay", "clockHour", "clockMinute", "clockSecond")]
        stamp = time.mktime(time.struct_time((*clock, 0, 0, -1)))
        self.assertLessEqual(abs(stamp - before), 5)


class Diff(Folder):

    def test_differences_by_key_as_labels(self):
        a = self.write("a.bin", sf.whole_file())
        b = self.write("b.bin", sf.whole_file(fields=dict(sf.SAMPLE, video1080Audio=1,
                                                          photoSize=4)))
        self.assertEqual((run("diff", a, a).returncode, run("diff", a, a).stdout), (0, ""))
        result = run("diff", a, b)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, "video1080.audio: OFF -> ON\n"
                                        "photo.photo_size: 1280x960 -> #4\n")
        self.assert_refused(run("diff", a, self.folder / "missing.bin"), 2, "missing.bin")


class ExportAndApply(Folder):

    def test_export_then_apply_gives_the_same_settings(self):
        source = self.write("source.bin", sf.whole_file())
        profile = self.write("profile.json", run("export", source).stdout)
        self.assertEqual(len(json.loads(profile.read_text())), KEY_COUNT)
        copy = self.write("copy.bin", source.read_bytes())
        run("set", copy, "-o", self.folder / "expected.bin")
        self.assertEqual(run("apply", profile, copy).returncode, 0)
        self.assertEqual(copy.read_bytes(), (self.folder / "expected.bin").read_bytes())

        other = self.write("other.bin", sf.whole_file(fields=ODD, firmware=b"OTHER"))
        self.assertEqual(run("apply", profile, other).returncode, 0)
        self.assertEqual(run("diff", copy, other).stdout, "")
        self.assertIn("OTHER", run("show", other).stdout, "the camera's own bytes stay")

    def test_partial_profiles_change_only_what_they_name(self):
        cases = [
            ({}, {}),
            ({"video1080.audio": "ON"}, {"video1080Audio": 1}),
            ({"general.language": "Japanese", "advanced.white_balance": "Sunny"},
             {"language": 9, "whiteBalance": 1}),
            ({"general.clock": "2030-01-02T03:04:05"},
             {"clockYear": 2030, "clockMonth": 1, "clockDay": 2, "clockHour": 3,
              "clockMinute": 4, "clockSecond": 5}),
        ]
        for profile, fields in cases:
            with self.subTest(profile=profile):
                path = self.write("a.bin", sf.whole_file())
                expected = sf.with_field(sf.whole_file(), "videoTypeCopy", 2)
                for name, value in fields.items():
                    expected = sf.with_field(expected, name, value)
                result = run("apply", self.write("p.json", json.dumps(profile)), path)
                self.assert_written(result.stdout, (path, sf.whole_file()))
                self.assertEqual(path.read_bytes(), expected)

    def test_apply_goes_on_past_a_bad_file(self):
        profile = self.write("p.json", '{"video720.audio": "ON", "general.clock": "now"}')
        good = [self.write(f"good{i}.bin", sf.whole_file(firmware=b"G%d" % i)) for i in range(2)]
        wrong_size = self.write("wrong.bin", bytes(379))
        folder = self.folder / "folder.bin"
        folder.mkdir()
        missing = self.folder / "missing.bin"
        files = [good[0], wrong_size, folder, missing, good[1]]
        result = run("apply", profile, *files)
        self.assertEqual(result.returncode, 1)
        self.assert_written(result.stdout, *((path, sf.whole_file(firmware=b"G%d" % i))
                                             for i, path in enumerate(good)))
        errors = result.stderr.splitlines()
        self.assertEqual(len(errors), 3, result.stderr)
        for error, path in zip(errors, (wrong_size, folder, missing)):
            self.assertIn(str(path), error)
        self.assertIn("Size is Incorrect!", errors[0])
        self.assertEqual(wrong_size.read_bytes(), bytes(379))
        self.assertFalse(missing.exists())
        for path in good:
            self.assertEqual(sf.field(path.read_bytes(), "video720Audio"), 1)
        self.assertFalse([p for p in self.folder.iterdir() if p.name.endswith(".tmp")])

    def test_json_says_each_file_in_one_document(self):
        profile = self.write("p.json", '{"video720.audio": "ON"}')
        good = self.write("good.bin", sf.whole_file())
        wrong_size = self.write("wrong.bin", bytes(379))
        result = run("apply", "--json", profile, good, wrong_size)
        self.assertEqual((result.returncode, result.stderr), (1, ""))
        document = json.loads(result.stdout)
        self.assertEqual(list(document), ["files"], "no card ejected, no ejects")
        written, refused = document["files"]
        kept = pathlib.Path(written.pop("kept_copy"))
        self.assertEqual((kept.parent, kept.read_bytes()), (KEPT, sf.whole_file()))
        self.assertEqual(written, {"file": str(good), "written": True, "messages": []})
        self.assertEqual((refused["file"], refused["written"], refused["kept_copy"]),
                         (str(wrong_size), False, None))
        self.assertEqual(len(refused["messages"]), 1)
        self.assertIn("Size is Incorrect!", refused["messages"][0])
        self.assertEqual(sf.field(good.read_bytes(), "video720Audio"), 1)
        self.assertEqual(wrong_size.read_bytes(), bytes(379))

        bad_profile = run("apply", "--json", self.write("bad.json", "{"), good)
        self.assertEqual((bad_profile.returncode, bad_profile.stdout), (2, ""))
        self.assertIn("bad.json", bad_profile.stderr)


class SaveWarnings(Folder):
    """A save that worked but that the user should know more about says so, as the window does."""

    def test_a_copy_that_cannot_be_kept_is_said_and_the_file_still_written(self):
        path = self.write("a.bin", sf.whole_file())
        blocked = self.write("state", b"a file where the folder would go")
        result = subprocess.run([PROGRAM, "set", str(path), "video1080.audio=ON"],
                                capture_output=True, text=True, timeout=60,
                                env=dict(os.environ, XDG_STATE_HOME=str(blocked)))
        self.assertEqual((result.returncode, result.stdout), (0, f"{path}: written and verified\n"))
        self.assertTrue(result.stderr.startswith(
            f"{path} was saved, but the file it replaced could not be kept first: "),
            result.stderr)
        self.assertEqual(sf.field(path.read_bytes(), "video1080Audio"), 1)

    def test_a_split_hard_link_is_said_on_stderr_and_the_save_still_succeeds(self):
        path = self.folder / "a.bin"
        backup = self.folder / "backup.bin"
        source = self.write("source.bin", sf.whole_file())
        profile = self.write("p.json", '{"video1080.audio": "ON"}')
        for args in (["set", path, "video1080.audio=ON"],
                     ["set", source, "video1080.audio=ON", "-o", path],
                     ["apply", profile, path]):
            with self.subTest(args=args):
                backup.unlink(missing_ok=True)
                self.write("a.bin", sf.whole_file())
                os.link(path, backup)
                result = run(*args)
                self.assertEqual(result.returncode, 0)
                self.assert_written(result.stdout, (path, sf.whole_file()))
                self.assertEqual(result.stderr, f"{path} was saved, but its other name (a hard "
                                                "link) still holds the old content.\n")
                self.assertEqual(backup.read_bytes(), sf.whole_file())
                self.assertEqual(sf.field(path.read_bytes(), "video1080Audio"), 1)


class ReadBack(Folder):
    """A file that does not read back from the disk as it was written is a failed save. The disk's
    answer is changed for real under strace: the read after the cache was dropped returns without
    reading (so the bytes read back are zeros), or fails."""

    # LeakSanitizer cannot work under ptrace; a sanitized build still checks everything else.
    UNDER_STRACE = dict(os.environ, ASAN_OPTIONS=":".join(
        filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"])))

    def read_back_call(self, args):
        """Which pread64 call of a healthy run of ARGS reads the file back, counted from 1."""
        trace = self.folder / "trace"
        subprocess.run(["strace", "-qq", "-o", trace, "-e", "trace=fadvise64,pread64", PROGRAM,
                        *map(str, args)], capture_output=True, check=True, timeout=60,
                       env=self.UNDER_STRACE)
        calls = trace.read_text().splitlines()
        dropped = next(i for i, line in enumerate(calls) if line.startswith("fadvise64("))
        return sum(1 for line in calls[:dropped] if line.startswith("pread64(")) + 1

    @unittest.skipUnless(shutil.which("strace"), "strace is not installed")
    def test_other_bytes_or_a_failed_read_back_fail_the_save_and_name_the_kept_copy(self):
        profile = self.write("p.json", '{"video1080.audio": "ON"}')
        old = sf.whole_file(firmware=b"OLD")
        path = self.folder / "DIRUVAVER.bin"
        for command in (["set", path, "video1080.audio=ON"], ["apply", profile, path]):
            self.write("DIRUVAVER.bin", old)
            call = self.read_back_call(command)
            for fault, said in (("retval=380", "the file read back from the disk does not hold "
                                 "what was written."),
                                ("error=EIO", "it was written, but could not be read back to "
                                 f"verify it. Cannot read {path}: Input/output error")):
                with self.subTest(command=command[0], fault=fault):
                    self.write("DIRUVAVER.bin", old)
                    result = subprocess.run(
                        ["strace", "-qq", "-o", "/dev/null", "-e",
                         f"inject=pread64:{fault}:when={call}", PROGRAM, *map(str, command)],
                        capture_output=True, text=True, timeout=60, env=self.UNDER_STRACE)
                    self.assertEqual((result.returncode, result.stdout), (1, ""))
                    prefix = f"Saving {path} failed: {said} The file it replaced is kept as {KEPT}/"
                    self.assertTrue(result.stderr.startswith(prefix), result.stderr)
                    kept = KEPT / result.stderr[len(prefix):].rstrip(".\n")
                    self.assertEqual(kept.read_bytes(), old)


class History(Folder):
    """history lists the kept copies and restore writes one back, in a state folder of its own."""

    def setUp(self):
        super().setUp()
        self.env = dict(os.environ, XDG_STATE_HOME=str(self.folder / "state"))
        self.copies = self.folder / "state" / "kestro-config" / "replaced"
        (self.folder / "card").mkdir()
        self.card = self.write("card/DIRUVAVER.bin", sf.whole_file(firmware=b"V1"))
        self.other = self.write("other.bin", sf.whole_file(firmware=b"X9"))
        for path in (self.card, self.card, self.other):
            self.assertEqual(self.run_tool("set", path, "video1080.audio=ON").returncode, 0)
            if path == self.card:
                self.write("card/DIRUVAVER.bin", sf.whole_file(firmware=b"V2"))

    def run_tool(self, *args):
        return subprocess.run([PROGRAM, *map(str, args)], capture_output=True, text=True,
                              timeout=60, env=self.env)

    def listed(self, *args):
        result = self.run_tool("history", "--json", *args)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        return json.loads(result.stdout)

    def test_history_lists_newest_first_and_filters_by_file(self):
        entries = self.listed()
        self.assertEqual([(e["name"], e["folder"], e["firmware"]) for e in entries],
                         [("other.bin", str(self.folder), "X9"),
                          ("DIRUVAVER.bin", str(self.folder / "card"), "V2"),
                          ("DIRUVAVER.bin", str(self.folder / "card"), "V1")])
        self.assertEqual([e["when"] for e in entries], sorted((e["when"] for e in entries),
                                                              reverse=True))
        for entry in entries:
            self.assertTrue(entry["when"].endswith("Z"))
            self.assertEqual(pathlib.Path(entry["copy"]).parent, self.copies)
        self.assertEqual([e["firmware"] for e in self.listed(self.card)], ["V2", "V1"])
        self.assertEqual(self.listed(self.folder / "none.bin"), [])
        text = self.run_tool("history", self.other).stdout
        self.assertEqual(text, f"{entries[0]['when']}  other.bin  in {self.folder}  firmware X9\n"
                               f"  kept as {entries[0]['copy']}\n")

    def test_restore_writes_a_copy_back_and_keeps_the_file_it_replaces(self):
        oldest = self.listed(self.card)[-1]
        name = pathlib.Path(oldest["copy"]).name
        result = self.run_tool("restore", name)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        prefix = (f"{self.card}: written and verified (the file it replaced is kept as "
                  f"{self.copies}/")
        self.assertTrue(result.stdout.startswith(prefix), result.stdout)
        self.assertEqual(self.card.read_bytes(), pathlib.Path(oldest["copy"]).read_bytes())
        self.assertEqual(len(self.listed(self.card)), 3)

        # -o writes elsewhere; an origin deleted since is made again.
        out = self.folder / "restored.bin"
        self.assertEqual(self.run_tool("restore", oldest["copy"], "-o", out).stdout,
                         f"{out}: written and verified\n")
        self.card.unlink()
        self.assertEqual(self.run_tool("restore", name).stdout,
                         f"{self.card}: written and verified\n")
        self.assertEqual(self.card.read_bytes(), out.read_bytes())

    def test_a_damaged_record_loses_the_origin_and_restore_then_needs_o(self):
        copy = pathlib.Path(self.listed(self.card)[0]["copy"])
        (self.copies / f"origin_{copy.name}").write_bytes(b"\x00garbage")
        entry = next(e for e in self.listed() if e["copy"] == str(copy))
        self.assertEqual((entry["name"], entry["folder"], entry["firmware"]),
                         ("DIRUVAVER.bin", None, "V2"))
        self.assertIn("DIRUVAVER.bin  in a folder not known  firmware V2",
                      self.run_tool("history").stdout)
        before = self.card.read_bytes()
        self.assert_refused(self.run_tool("restore", copy), 2,
                            f"The file {copy} was taken from is not known: give the file to "
                            "write with -o FILE.")
        self.assertEqual(self.card.read_bytes(), before)
        self.assertEqual(self.run_tool("restore", copy, "-o", self.card).returncode, 0)
        self.assertEqual(self.card.read_bytes(), copy.read_bytes())

    def test_restore_refuses_what_is_no_kept_copy(self):
        before = self.snapshot()
        for asked, said in ((self.other, f"{self.other} is not a kept copy (they are in "),
                            ("nothing.bin", "nothing.bin is not a kept copy.")):
            with self.subTest(asked=asked):
                self.assert_refused(self.run_tool("restore", asked), 2, said)
        self.assertEqual(self.snapshot(), before)


class KeptCopiesAndCards(Folder):
    """The copies of replaced files, and the card's file, under the ways they were found to fail."""

    def test_parallel_saves_each_keep_the_file_they_replaced(self):
        cards = []
        for i in range(4):
            (self.folder / f"card{i}").mkdir()
            cards.append(self.write(f"card{i}/DIRUVAVER.bin", sf.whole_file(firmware=b"C%d" % i)))
        for round_ in range(25):
            with self.subTest(round=round_):
                before = [card.read_bytes() for card in cards]
                audio = "ON" if round_ % 2 == 0 else "OFF"
                runs = [subprocess.Popen([PROGRAM, "set", str(card), f"video1080.audio={audio}"],
                                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
                        for card in cards]
                for card, process, old in zip(cards, runs, before):
                    stdout, stderr = process.communicate(timeout=60)
                    self.assertEqual((process.returncode, stderr), (0, ""))
                    self.assert_written(stdout, (card, old))

    def test_copies_stamped_by_a_clock_that_ran_ahead_do_not_crowd_out_new_ones(self):
        state = self.folder / "state"
        copies = state / "kestro-config" / "replaced"
        copies.mkdir(parents=True)
        for i in range(100):
            (copies / f"2099-01-01_00-00-{i % 60:02d}.{i:03d}Z_a.bin").write_bytes(b"ahead")
        path = self.write("a.bin", sf.whole_file())
        result = subprocess.run([PROGRAM, "set", str(path), "video1080.audio=ON"],
                                capture_output=True, text=True, timeout=60,
                                env=dict(os.environ, XDG_STATE_HOME=str(state)))
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        prefix = f"{path}: written and verified (the file it replaced is kept as {copies}/"
        self.assertTrue(result.stdout.startswith(prefix), result.stdout)
        kept = copies / result.stdout[len(prefix):-2]
        self.assertEqual(kept.read_bytes(), sf.whole_file())
        self.assertEqual(len([p for p in copies.iterdir() if not p.name.startswith("origin_")]),
                         100)

    def test_the_cards_settings_file_is_not_written_through_a_link(self):
        outside = self.write("outside.bin", sf.whole_file())
        card = self.folder / "card"
        card.mkdir()
        source = self.write("source.bin", sf.whole_file(firmware=b"S"))
        profile = self.write("p.json", '{"video1080.audio": "ON"}')
        for name in ("DIRUVAVER.bin", "diruvaver.BIN"):
            link = card / name
            link.symlink_to(outside)
            for args in (["set", link, "video1080.audio=ON"],
                         ["set", source, "video1080.audio=ON", "-o", link],
                         ["apply", profile, link]):
                with self.subTest(args=args):
                    self.assert_refused(run(*args), 1, f"Cannot write {link}: it is a link, and "
                                        "the camera's settings file is not written through a link.")
                    self.assertEqual(outside.read_bytes(), sf.whole_file())
                    self.assertTrue(link.is_symlink())
            link.unlink()

    def test_json_escapes_del_as_the_text_escapes_it(self):
        path = self.write("del.bin", sf.whole_file(firmware=b"V1\x7f0"))
        shown = run("show", path, "--json")
        self.assertEqual(shown.returncode, 0)
        self.assertNotIn("\x7f", shown.stdout)
        self.assertIn('"firmware": "V1\\u007f0"', shown.stdout)
        self.assertEqual(json.loads(shown.stdout)["firmware"], "V1\x7f0")
        self.assertIn("V1\\x7F0", run("show", path).stdout)

    def test_apply_does_not_write_the_profile_it_applies(self):
        profile = self.write("p.json", '{"video1080.audio": "ON"}'.ljust(380))
        card = self.write("card.bin", sf.whole_file())
        result = run("apply", profile, card, profile)
        self.assertEqual(result.returncode, 1)
        self.assert_written(result.stdout, (card, sf.whole_file()))
        self.assertEqual(result.stderr,
                         f"{profile} is the profile being applied; it is not written.\n")
        self.assertEqual(profile.read_text(), '{"video1080.audio": "ON"}'.ljust(380))


class BadInput(Folder):
    """Files that are not settings files, and profiles that are not profiles, change nothing."""

    def test_settings_files_that_cannot_be_used(self):
        wrong = self.write("wrong.bin", bytes(381))
        folder = self.folder / "folder.bin"
        folder.mkdir()
        fifo = self.folder / "fifo.bin"
        os.mkfifo(fifo)
        unreadable = self.write("unreadable.bin", sf.whole_file())
        unreadable.chmod(0)
        cases = [(wrong, "Size is Incorrect!"), (folder, "is not a regular file"),
                 (fifo, "is not a regular file"), (pathlib.Path("/dev/zero"), "not a regular"),
                 (self.folder / "missing.bin", "No such file")]
        if os.geteuid() != 0:
            cases.append((unreadable, "Permission denied"))
        for path, message in cases:
            for command in (["show", path], ["show", "--json", path], ["export", path],
                            ["set", path, "video1080.audio=ON"],
                            ["set", path, "-o", self.folder / "out.bin"]):
                with self.subTest(command=command):
                    self.assert_refused(run(*command), 1, str(path), message)
                    self.assertFalse((self.folder / "out.bin").exists())
        unreadable.chmod(0o600)

    def test_unreadable_for_the_user_who_runs_it(self):
        if os.geteuid() != 0 or shutil.which("setpriv") is None:
            self.skipTest("needs root to run the tool as another user")
        self.folder.chmod(0o755)
        path = self.write("secret.bin", sf.whole_file())
        path.chmod(0o600)
        result = subprocess.run(["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                                 PROGRAM, "show", path], capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertIn(f"Cannot open {path}: Permission denied", result.stderr)

    def test_hostile_profiles(self):
        target = self.write("a.bin", sf.whole_file())
        fifo = self.folder / "fifo.json"
        os.mkfifo(fifo)
        cases = {
            "deep.json": "[" * 30000 + "]" * 30000,
            "deep_objects.json": '{"a": ' * 10000 + "1" + "}" * 10000,
            "huge_string.json": '{"video1080.audio": "' + "x" * 60000 + '"}',
            "too_big.json": " " * (64 * 1024 + 1),
            "number.json": '{"video1080.audio": 1}',
            "array.json": '["video1080.audio", "ON"]',
            "text.json": '"ON"',
            "twice.json": '{"video1080.audio": "ON", "video1080.audio": "OFF"}',
            "broken.json": '{"video1080.audio": "ON"',
            "binary.json": b"\xff\xfe\x00\x01".decode("latin-1"),
        }
        paths = [self.write(name, text) for name, text in cases.items()] + [fifo]
        paths.append(self.folder / "missing.json")
        for profile in paths:
            with self.subTest(profile=profile.name):
                before = self.snapshot()
                result = run("apply", profile, target)
                self.assert_refused(result, 2, str(profile))
                self.assertLess(len(result.stderr), 2000)
                self.assertEqual(self.snapshot(), before)


if __name__ == "__main__":
    unittest.main()
