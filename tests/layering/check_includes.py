#!/usr/bin/env python3
"""Checks every #include under src/ against the include rules of docs/architecture.md.

The map's two tables are the rules: "folder | may include" says which of the project's folders
each folder's files may include besides their own folder's, and "outside headers | only in" which
files may include a header from outside the project. A platform conditional (#ifdef _WIN32 and
the like) in any file under src/ breaks the rule that each platform's code has files of its own.
Prints one line per broken rule and exits 1 when there is one.
"""

import fnmatch
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
PLATFORM_CONDITIONAL = re.compile(
    r"^\s*#\s*(?:if|ifdef|ifndef|elif)\b.*\b(?:_WIN32|_WIN64|_MSC_VER|__MINGW32__|__WXGTK__|"
    r"__WXMSW__|__WINDOWS__|__linux__|__unix__|__APPLE__)\b")
TICKED = re.compile(r"`([^`]+)`")
SOURCE_SUFFIXES = {".h", ".cpp", ".in"}


def table_after(lines, heading):
    """The rows of the first table under `heading`, as lists of cells, header row left out."""
    start = lines.index(heading)
    rows = []
    for line in lines[start + 1:]:
        if line.startswith("## "):
            break
        if line.startswith("|"):
            rows.append([cell.strip() for cell in line.strip().strip("|").split("|")])
        elif rows:
            break
    if len(rows) < 3:
        sys.exit(f"docs/architecture.md: no table under {heading!r}")
    return rows[2:]


def read_rules(map_path):
    lines = map_path.read_text(encoding="utf-8").splitlines()
    folders = {}
    for folder, allowed, *_ in table_after(lines, "## Include rules"):
        names = TICKED.findall(folder)
        if len(names) != 1:
            sys.exit(f"docs/architecture.md: include rule row without one folder: {folder!r}")
        folders[names[0].rstrip("/")] = {name.rstrip("/") for name in TICKED.findall(allowed)}
    outside = []
    for headers, places, *_ in table_after(lines, "## Outside headers"):
        outside.append((TICKED.findall(headers), TICKED.findall(places)))
    return folders, outside


def folder_of(path, folders):
    """The longest folder of the rules that holds `path` (a path relative to the source tree)."""
    best = None
    for folder in folders:
        if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def matches_header(header, pattern):
    return header.startswith(pattern) if pattern.endswith("/") else header == pattern


def matches_place(path, pattern):
    if "/" in pattern:
        return path.startswith(pattern)
    return fnmatch.fnmatch(Path(path).name, pattern)


def problems_in(source_dir, folders, outside):
    for file in sorted((source_dir / "src").rglob("*")):
        if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
            continue
        path = file.relative_to(source_dir).as_posix()
        own = folder_of(path, folders)
        if own is None:
            yield f"{path}: its folder has no row in the include rules of docs/architecture.md"
            continue
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            where = f"{path}:{number}"
            if PLATFORM_CONDITIONAL.match(line):
                yield f"{where}: a platform conditional; give each platform a file of its own"
                continue
            include = INCLUDE.match(line)
            if not include:
                continue
            kind, header = include.groups()
            if kind == '"':
                target = folder_of("src/" + header, folders)
                if target is None:
                    yield f'{where}: "{header}" is not under a folder of the include rules'
                elif target != own and target not in folders[own]:
                    yield f'{where}: {own} may not include {target} ("{header}")'
                continue
            for headers, places in outside:
                if any(matches_header(header, pattern) for pattern in headers) and \
                        not any(matches_place(path, place) for place in places):
                    yield f"{where}: <{header}> belongs only in {', '.join(places)}"


def main():
    source_dir = Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    folders, outside = read_rules(source_dir / "docs" / "architecture.md")
    for folder, allowed in folders.items():
        for name in allowed - folders.keys():
            sys.exit(f"docs/architecture.md: {folder} may include {name}, which has no row")
    problems = list(problems_in(source_dir, folders, outside))
    for problem in problems:
        print(problem)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
