#!/usr/bin/env python3
"""The catalogues against the program: every text it marks for translation has an entry in every
language, no entry is untranslated or fuzzy, msgfmt --check passes, every placeholder of a text
is kept, and po/kestro-config.pot is the template the sources make today.

    check_catalogs.py SOURCE_DIR
"""

import pathlib
import re
import subprocess
import sys
import tempfile

root = pathlib.Path(sys.argv[1])
po = root / "po"
problems = []


def run(*command):
    return subprocess.run(command, capture_output=True, text=True)


def entries(path):
    """(msgid, msgstrs, flags) of every entry but the header, through msgcat's plain layout: a
    plural entry has one msgstr[n] per form of the language, any other entry its one msgstr."""
    text = run("msgcat", "--no-wrap", "--no-location", str(path)).stdout
    found = []
    flags = ""
    for block in text.split("\n\n"):
        fields = {}
        flags = " ".join(line for line in block.splitlines() if line.startswith("#,"))
        forms = []
        for key, value in re.findall(r'^(msgid|msgstr(?:\[\d+\])?|msgctxt) (".*")$', block, re.M):
            value = value[1:-1].encode().decode("unicode_escape").encode("latin-1").decode()
            if key.startswith("msgstr"):
                forms.append(value)
            else:
                fields[key] = value
        if fields.get("msgid"):
            found.append((fields["msgid"], forms or [""], flags))
    return found


def placeholders(text):
    return sorted(re.findall(r"%(?:zu|[sd])|\{[a-z]+\}", text))


with tempfile.TemporaryDirectory() as work:
    fresh = pathlib.Path(work) / "kestro-config.pot"
    made = run("bash", str(root / "scripts/update-catalogs.sh"), "--pot-only", str(fresh))
    if made.returncode != 0:
        sys.exit("cannot make the template:\n" + made.stderr)
    wanted = {msgid for msgid, _, _ in entries(fresh)}
    kept = {msgid for msgid, _, _ in entries(po / "kestro-config.pot")}
    for msgid in sorted(wanted - kept):
        problems.append(f"kestro-config.pot: no entry for {msgid!r} "
                        "(run scripts/update-catalogs.sh)")
    for msgid in sorted(kept - wanted):
        problems.append(f"kestro-config.pot: {msgid!r} is no longer in the program")

    languages = [line.strip() for line in (po / "LINGUAS").read_text().splitlines()
                 if line.strip() and not line.startswith("#")]
    files = sorted(path.stem for path in po.glob("*.po"))
    if sorted(languages) != files:
        problems.append(f"po/LINGUAS names {sorted(languages)}, po/ holds {files}")
    for language in languages:
        path = po / f"{language}.po"
        check = run("msgfmt", "--check", "-o", "/dev/null", str(path))
        if check.returncode != 0:
            problems.append(f"{language}: msgfmt --check: {check.stderr.strip()}")
        translated = {}
        for msgid, msgstrs, flags in entries(path):
            if "fuzzy" in flags:
                problems.append(f"{language}: {msgid!r} is fuzzy")
            elif not all(msgstrs):
                problems.append(f"{language}: {msgid!r} is untranslated")
            for msgstr in msgstrs:
                if msgstr and placeholders(msgid) != placeholders(msgstr):
                    problems.append(f"{language}: {msgid!r} loses or adds a placeholder: "
                                    f"{msgstr!r}")
            translated[msgid] = msgstrs
        for msgid in sorted(wanted - translated.keys()):
            problems.append(f"{language}: no entry for {msgid!r} (run scripts/update-catalogs.sh "
                            "and translate it)")

for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
