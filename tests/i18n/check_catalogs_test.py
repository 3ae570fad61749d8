#!/usr/bin/env python3
"""The catalogue check itself: the placeholder and mnemonic rules on a table of translations, and
the whole check on a copy of the tree with one fault put in at a time.

    check_catalogs_test.py SOURCE_DIR
"""

import pathlib
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import check_catalogs  # noqa: E402

ROOT = pathlib.Path(sys.argv.pop(1)) if len(sys.argv) > 1 else pathlib.Path.cwd()
THREE = "%s: the file holds %s; Generate will write %s."


class Placeholders(unittest.TestCase):
    def test_plain_and_numbered_placeholders_against_the_english(self):
        cases = [
            (THREE, "%s : le fichier contient %s ; « Générer » écrira %s.", None),
            (THREE, "%1$s：ファイルの値は %2$s、「生成」は %3$s を書き込みます。", None),
            (THREE, "%1$s: %3$s wird geschrieben, die Datei enthält %2$s.", None),
            (THREE, "%s: la liste garde %s.", "loses or adds a placeholder"),
            (THREE, "%1$s: %s, %3$s", "mixes numbered and plain placeholders"),
            (THREE, "%1$s: %1$s, %3$s", "numbers its placeholders other than the English's"),
            (THREE, "%1$s %2$s %4$s", "numbers its placeholders other than the English's"),
            ("%s (%zu)", "%2$zu — %1$s", None),
            ("%s (%zu)", "%2$s (%1$zu)", "gives %2$ the type s"),
            ("%d setting", "%1$d réglage", None),
            ("Tool V{version}", "Outil V{version}", None),
            ("Tool V{version}", "Outil", "loses or adds a placeholder"),
        ]
        for msgid, msgstr, problem in cases:
            with self.subTest(msgstr=msgstr):
                found = check_catalogs.placeholder_problem(msgid, msgstr)
                if problem is None:
                    self.assertIsNone(found)
                else:
                    self.assertIsNotNone(found)
                    self.assertTrue(found.startswith(problem), found)

    def test_a_single_ampersand_is_a_mnemonic_and_a_double_one_the_character(self):
        cases = [("&Discard", ["A"], "&Abandonner"), ("Mono", ["B"], "N&B"),
                 ("Mono", [], "N&&B"), ("Mono", [], "Noir et blanc"),
                 ("&Revert selected", ["R"], "選択を元に戻す(&R)")]
        for _, letters, text in cases:
            with self.subTest(text=text):
                self.assertEqual(check_catalogs.mnemonics(text), letters)


class WholeCheck(unittest.TestCase):
    """The check on a copy of the tree with each fault alone."""

    def tree(self):
        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        for part in ("po", "res", "scripts", "src"):
            shutil.copytree(ROOT / part, folder / part)
        return folder

    def replace(self, path, old, new):
        text = path.read_text()
        self.assertIn(old, text)
        path.write_text(text.replace(old, new))

    def test_each_fault_is_named(self):
        faults = [
            ("po/fr.po", 'msgstr "Monochrome"', 'msgstr "N&B"', "marks a mnemonic"),
            ("src/gui/language/label_contexts.cpp",
             'wxTRANSLATE_IN_CONTEXT("quality", "Low")', 'wxTRANSLATE("Low")',
             "'Low' (context 'quality') is no longer in the program"),
            ("src/gui/language/texts_from_below.cpp",
             'wxTRANSLATE("The USB device list could not be read."),\n', "",
             "the refusal's 'The USB device list could not be read.' is not marked"),
        ]
        for path, old, new, problem in faults:
            with self.subTest(problem=problem):
                tree = self.tree()
                self.replace(tree / path, old, new)
                found = check_catalogs.catalogue_problems(tree)
                self.assertTrue(any(problem in line for line in found), found)


if __name__ == "__main__":
    unittest.main()
