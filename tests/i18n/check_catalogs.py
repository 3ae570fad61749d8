#!/usr/bin/env python3
"""The catalogues against the program: every text it marks for translation has an entry in every
language, no entry is untranslated or fuzzy, msgfmt --check passes, every placeholder of a text
is kept (in order, or numbered to the English's positions and types), a mnemonic & stands only
where the English has one, the places that need a context have it, every sentence of the refusal
to work without a camera has an entry, every translator's note belongs to a text, and
po/kestro-config.pot is the template the sources make today.

    check_catalogs.py SOURCE_DIR
"""

import pathlib
import re
import subprocess
import sys
import tempfile

# Texts whose English serves places of other room or grammar: each place has its own entry.
CONTEXTS = {("quality", "Super"), ("quality", "Normal"), ("quality", "Low"), ("times", "OFF"),
            ("color", "Normal")} | {("contrast", level)
                                    for level in ("High", "Higher", "Normal", "Lower", "Low")}


def run(*command):
    return subprocess.run(command, capture_output=True, text=True)


def entries(path):
    """((msgctxt, msgid), msgstrs, flags) of every entry but the header, through msgcat's plain
    layout: a plural entry has one msgstr[n] per form of the language, any other its one msgstr."""
    text = run("msgcat", "--no-wrap", "--no-location", str(path)).stdout
    found = []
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
            found.append(((fields.get("msgctxt"), fields["msgid"]), forms or [""], flags))
    return found


def name(key):
    context, msgid = key
    return repr(msgid) if context is None else f"{msgid!r} (context {context!r})"


PLACEHOLDER = re.compile(r"%(?:(\d+)\$)?(zu|[sd])|(\{[a-z]+\})")


def placeholder_problem(msgid, msgstr):
    """Why msgstr's placeholders do not stand for msgid's, or None. Plain ones keep the English
    order; numbered ones (%2$s) each name a position of the English with its type, and cover all."""
    wanted = [kind or brace for _, kind, brace in PLACEHOLDER.findall(msgid)]
    given = PLACEHOLDER.findall(msgstr)
    braces = sorted(brace for _, _, brace in given if brace)
    if braces != sorted(kind for kind in wanted if kind.startswith("{")):
        return "loses or adds a placeholder"
    wanted = [kind for kind in wanted if not kind.startswith("{")]
    given = [(number, kind) for number, kind, brace in given if not brace]
    numbered = [number for number, _ in given if number]
    if not numbered:
        return None if [kind for _, kind in given] == wanted else "loses or adds a placeholder"
    if len(numbered) != len(given):
        return "mixes numbered and plain placeholders"
    positions = sorted(int(number) for number in numbered)
    if positions != list(range(1, len(wanted) + 1)):
        return "numbers its placeholders other than the English's positions"
    for number, kind in given:
        if wanted[int(number) - 1] != kind:
            return f"gives %{number}$ the type {kind}, the English's is {wanted[int(number) - 1]}"
    return None


def mnemonics(text):
    """The letters a single & marks; && is the character itself."""
    return re.findall(r"(?<!&)&(?!&)(.)", text.replace("&&", ""))


def source_texts(path, pattern):
    """The string constants that pattern names in a C++ source, their literals joined."""
    found = []
    for literals in re.findall(pattern + r"\s*=\s*((?:\"(?:[^\"\\]|\\.)*\"\s*)+);",
                               path.read_text()):
        found.append("".join(re.findall(r'"((?:[^"\\]|\\.)*)"', literals)))
    return found


def catalogue_problems(root):
    po = root / "po"
    problems = []
    # The refusal to work without a camera: its headline and every fixed reason, as the window shows
    # them; a reason's %s is the system's own text or product numbers.
    refusal = (source_texts(root / "src/app/main_commands.cpp", r"cameraAbsentMessage") +
               source_texts(root / "src/device/no_camera_reasons.h", r"std::string_view \w+Reason"))
    if len(refusal) < 7:
        problems.append(f"the refusal's texts were not found in the sources: {refusal!r}")

    with tempfile.TemporaryDirectory() as work:
        fresh = pathlib.Path(work) / "kestro-config.pot"
        made = run("bash", str(root / "scripts/update-catalogs.sh"), "--pot-only", str(fresh))
        if made.returncode != 0:
            return ["cannot make the template:\n" + made.stderr]
        wanted = {key for key, _, _ in entries(fresh)}
        kept = {key for key, _, _ in entries(po / "kestro-config.pot")}
        for key in sorted(wanted - kept, key=str):
            problems.append(f"kestro-config.pot: no entry for {name(key)} "
                            "(run scripts/update-catalogs.sh)")
        for key in sorted(kept - wanted, key=str):
            problems.append(f"kestro-config.pot: {name(key)} is no longer in the program")
        for key in sorted(CONTEXTS - wanted):
            problems.append(f"the program no longer looks up {name(key)}: the places that share "
                            "its English need their own entries")
        for text in refusal:
            if (None, text) not in wanted:
                problems.append(f"the refusal's {text!r} is not marked for the catalogues "
                                "(src/gui/language/texts_from_below.cpp)")
        for key, _, _ in entries(po / "translator-notes.pot"):
            if key not in wanted:
                problems.append(f"translator-notes.pot: a note on {name(key)}, which the program "
                                "no longer has")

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
            for key, msgstrs, flags in entries(path):
                msgid = key[1]
                if "fuzzy" in flags:
                    problems.append(f"{language}: {name(key)} is fuzzy")
                elif not all(msgstrs):
                    problems.append(f"{language}: {name(key)} is untranslated")
                for msgstr in filter(None, msgstrs):
                    problem = placeholder_problem(msgid, msgstr)
                    if problem:
                        problems.append(f"{language}: {name(key)} {problem}: {msgstr!r}")
                    if len(mnemonics(msgstr)) != len(mnemonics(msgid)):
                        problems.append(f"{language}: {name(key)} marks a mnemonic where the "
                                        f"English has {len(mnemonics(msgid)) or 'none'} (write && "
                                        f"for the character): {msgstr!r}")
                translated[key] = msgstrs
            for key in sorted(wanted - translated.keys(), key=str):
                problems.append(f"{language}: no entry for {name(key)} (run "
                                "scripts/update-catalogs.sh and translate it)")

    return problems


if __name__ == "__main__":
    found = catalogue_problems(pathlib.Path(sys.argv[1]))
    for problem in found:
        print(problem)
    sys.exit(1 if found else 0)
