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
            ("db/Table.cpp", "settings/Options.h", ["db/ includes a settings", "db/Table.cpp:2 includes"]),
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

        with open(os.path.join(self.root, "catalog/ui/MakeObserverCurrent.cpp"), "a", encoding="utf-8") as out:
            out.write('#include "shell/ui/TesselFrame.h"\n')
        run = subprocess.run(script, capture_output=True, text=True)
        self.assertEqual(run.returncode, 1)
        self.assertIn("catalog/ui/MakeObserverCurrent.cpp", run.stdout)
        self.assertIn("cycle between folders", run.stdout)


if __name__ == "__main__":
    unittest.main()
