#!/usr/bin/env python3
"""Tests of check_layering.py: the repository passes, and each kind of back edge fails, named."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import check_layering  # noqa: E402

# A small program laid out like Tessel whose includes all point down.
SOUND_TREE = {
    "app/Config.h": "",
    "app/Config.cpp": '#include "app/Config.h"\n',
    "app/ui/Buttons.h": '#include "app/Config.h"\n',
    "db/Table.h": '#include "app/Config.h"\n',
    "db/Table.cpp": '#include "db/Table.h"\n',
    "db/Other.h": "",
    "db/Other.cpp": '#include "db/Other.h"\n#include "db/Table.h"\n',
    "catalog/Stars.h": '#include "db/Table.h"\n',
    "settings/Options.h": '#include "db/Table.h"\n',
    "catalog/ui/Dlg.cpp": '#include "app/ui/Buttons.h"\n#include "db/Table.h"\n',
    "shell/ui/Frame.cpp": '#include "catalog/ui/Dlg.h"\n',
    "catalog/ui/Dlg.h": "",
    "tests/core/TableTest.cpp": '#include "shell/ui/Frame.h"\n',  # tests may include anything
}


def write_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            out.write(text)


class CheckLayeringTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="layering")

    def tearDown(self):
        shutil.rmtree(self.root)

    def test_the_repository_passes(self):
        self.assertEqual(check_layering.check(ROOT), [])

    def test_a_sound_tree_passes(self):
        write_tree(self.root, SOUND_TREE)
        self.assertEqual(check_layering.check(self.root), [])

    def test_each_back_edge_fails_and_is_named(self):
        cases = [
            # (file, include added, words the message must hold)
            ("db/Table.cpp", "app/ui/Buttons.h", ["core file includes a user-interface header",
                                                  "db/Table.cpp:2 includes app/ui/Buttons.h"]),
            ("db/Table.cpp", "settings/Options.h", ["include up the floors, db -> settings", "db/Table.cpp:2 includes"]),
            # Up the floors without closing a cycle: only the floors catch these.
            ("settings/Options.h", "catalog/Stars.h", ["include up the floors, settings -> catalog",
                                                       "settings/Options.h:1 includes catalog/Stars.h"]),
            ("app/ui/Buttons.h", "catalog/ui/Dlg.h", ["include up the floors, app/ui -> catalog/ui",
                                                      "app/ui/Buttons.h:2 includes catalog/ui/Dlg.h"]),
            ("app/Config.cpp", "db/Table.h", ["cycle between folders app, db", "app/Config.cpp:2 includes db/Table.h"]),
            ("db/Table.cpp", "db/Other.h", ["cycle between files", "db/Table.cpp:2 includes db/Other.h"]),
            ("catalog/ui/Dlg.cpp", "shell/ui/Frame.h", ["include up into the shell", "catalog/ui/Dlg.cpp:3"]),
        ]
        for source, header, words in cases:
            with self.subTest(edge=f"{source} -> {header}"):
                shutil.rmtree(self.root)
                tree = dict(SOUND_TREE)
                tree["shell/ui/Frame.h"] = ""
                tree["settings/Options.h"] = ""
                tree[source] += f'#include "{header}"\n'
                write_tree(self.root, tree)
                problems = "\n".join(check_layering.check(self.root))
                for word in words:
                    self.assertIn(word, problems)

    def test_a_folder_without_a_floor_fails_and_a_listed_parent_gives_one(self):
        tree = dict(SOUND_TREE)
        tree["plan/Night.h"] = '#include "app/Config.h"\n'
        tree["catalog/formats/Gcvs.h"] = '#include "catalog/Stars.h"\n'
        write_tree(self.root, tree)
        self.assertEqual(check_layering.check(self.root),
                         ["folder plan stands on no floor: add it to FLOORS in tools/check_layering.py"])

    def test_the_graph_shows_the_floors_and_marks_an_edge_up(self):
        tree = dict(SOUND_TREE)
        tree["db/Table.cpp"] += '#include "catalog/Stars.h"\n'
        write_tree(self.root, tree)
        script = [sys.executable, os.path.join(HERE, "check_layering.py"), "--graph", self.root]
        lines = subprocess.run(script, capture_output=True, text=True, check=True).stdout.splitlines()
        self.assertEqual(lines[0], "floors, from the ground up: " + ", ".join(check_layering.FLOORS))
        self.assertIn("db -> catalog (1)  UP THE FLOORS", lines)
        self.assertIn("catalog -> db (1)", lines)

    def test_a_back_edge_added_to_the_program_fails_the_script(self):
        # The real sources, with the observer dialogs including the main frame again.
        for folder, _, files in os.walk(ROOT):
            rel = os.path.relpath(folder, ROOT)
            if rel.split(os.sep)[0].startswith(("build", ".")) and rel != ".":
                continue
            for name in files:
                if name.endswith((".h", ".cpp")):
                    target = os.path.join(self.root, rel, name)
                    os.makedirs(os.path.dirname(target), exist_ok=True)
                    shutil.copy(os.path.join(folder, name), target)
        script = [sys.executable, os.path.join(HERE, "check_layering.py"), self.root]
        self.assertEqual(subprocess.run(script, capture_output=True).returncode, 0)

        cases = [
            # (file, include added, words the output must hold)
            ("catalog/ui/MakeObserverCurrent.cpp", "shell/ui/TesselFrame.h",
             ["catalog/ui/MakeObserverCurrent.cpp", "cycle between folders"]),
            # Up the floors, closing no cycle: the settings stand below the entry logic.
            ("settings/DatabaseCheck.cpp", "entry/NormalizeStarName.h",
             ["include up the floors, settings -> entry: settings/DatabaseCheck.cpp:"]),
        ]
        for source, header, words in cases:
            with self.subTest(edge=f"{source} -> {header}"):
                path = os.path.join(self.root, source)
                with open(path, encoding="utf-8") as text:
                    original = text.read()
                with open(path, "a", encoding="utf-8") as out:
                    out.write(f'#include "{header}"\n')
                run = subprocess.run(script, capture_output=True, text=True)
                with open(path, "w", encoding="utf-8") as out:
                    out.write(original)
                self.assertEqual(run.returncode, 1)
                for word in words:
                    self.assertIn(word, run.stdout)


if __name__ == "__main__":
    unittest.main()
