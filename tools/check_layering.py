#!/usr/bin/env python3
"""Keeps Tessel's include graph pointing one way.

Reads the #include "..." lines of the program's sources and fails, naming the
offending include, when
  - a core file (one directly in a subsystem folder, built into tessel_core)
    includes a header from a ui/ or main/ folder;
  - a file outside shell/ includes a header of shell/, the top that starts the
    program and opens every dialog;
  - an include points up the floors: every folder stands on one floor of
    FLOORS, and a file may include only headers of its own floor or below;
  - the include graph between folders (app, app/ui, db, ...) has a cycle;
  - the include graph between files has a cycle (a header and its source
    file count as one unit, so that a.cpp -> b.h and b.cpp -> a.h is a cycle).
Usage: check_layering.py [--graph] [repository root]; exit status 1 on a
violation. --graph lists the floors from the ground up and the include edges
between folders, marking any edge that points up.
"""
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".cpp")
# Not program code: tests and benchmarks may include anything; tools and
# resources hold no C++; build folders hold generated files.
SKIPPED_TOP = {"tests", "bench", "tools", "resources", "cmake", ".git", ".ci"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')

# The floors from the ground up. The display-free folders come first, the
# ui/ folders above all of them (a dialog may use any core logic, core logic
# no dialog), and shell/ on top of each half. A subfolder that is not listed
# stands on the floor of its nearest listed parent folder.
FLOORS = (
    "app", "astro", "db", "settings", "entry", "catalog", "browse", "report", "import", "fuzz", "shell",
    "app/ui", "settings/ui", "astro/ui", "db/ui", "catalog/ui", "entry/ui", "browse/ui", "report/ui", "import/ui",
    "shell/ui", "shell/main",
)


def source_files(root, skipped=SKIPPED_TOP):
    """The C++ files below root's subfolders, as relative paths, leaving out the folders named in skipped."""
    for folder, subfolders, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        top = rel.split(os.sep)[0]
        if rel != "." and (top in skipped or top.startswith("build") or top.startswith(".")):
            subfolders[:] = []
            continue
        for name in files:
            if name.endswith(SOURCE_SUFFIXES) and rel != ".":
                yield os.path.join(rel, name).replace(os.sep, "/")


def include_edges(root):
    """(file, included file, line number) for every include of a file of the repository."""
    files = set(source_files(root))
    edges = []
    for path in sorted(files):
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if match and match.group(1) in files:
                    edges.append((path, match.group(1), number))
    return files, edges


def folder_of(path):
    return path.rsplit("/", 1)[0]


def unit_of(path):
    """A header and its source file: the path without its suffix."""
    return path.rsplit(".", 1)[0]


def is_ui_folder(folder):
    parts = folder.split("/")
    return "ui" in parts or "main" in parts


def floor_of(folder, floors=FLOORS):
    """The position of folder's floor in floors, or None when neither it nor a parent folder is listed."""
    while True:
        if folder in floors:
            return floors.index(folder)
        if "/" not in folder:
            return None
        folder = folder.rsplit("/", 1)[0]


def points_up(source_folder, header_folder, floors=FLOORS):
    low, high = floor_of(source_folder, floors), floor_of(header_folder, floors)
    return low is not None and high is not None and high > low


def cycles(nodes, arcs):
    """The strongly connected components with more than one node (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]
    sys.setrecursionlimit(max(1000, 4 * len(nodes) + 100))

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for target in sorted(arcs.get(node, ())):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    for node in sorted(nodes):
        if node not in index:
            visit(node)
    return found


def check(root, floors=FLOORS):
    """The list of violations, each one line naming the include."""
    files, edges = include_edges(root)
    problems = [f"folder {folder} stands on no floor: add it to FLOORS in tools/check_layering.py"
                for folder in sorted({folder_of(f) for f in files}) if floor_of(folder, floors) is None]

    def where(source, header, line):
        return f"{source}:{line} includes {header}"

    for source, header, line in edges:
        source_folder, header_folder = folder_of(source), folder_of(header)
        if not is_ui_folder(source_folder) and is_ui_folder(header_folder):
            problems.append(f"core file includes a user-interface header: {where(source, header, line)}")
        if header_folder.split("/")[0] == "shell" and source_folder.split("/")[0] != "shell":
            problems.append(f"include up into the shell: {where(source, header, line)}")
        if points_up(source_folder, header_folder, floors):
            problems.append(f"include up the floors, {source_folder} -> {header_folder}: {where(source, header, line)}")

    folder_arcs, folder_witness = {}, {}
    unit_arcs, unit_witness = {}, {}
    for source, header, line in edges:
        u, v = unit_of(source), unit_of(header)
        if u != v:
            unit_arcs.setdefault(u, set()).add(v)
            unit_witness.setdefault((u, v), where(source, header, line))
        a, b = folder_of(source), folder_of(header)
        if a != b:
            folder_arcs.setdefault(a, set()).add(b)
            folder_witness.setdefault((a, b), where(source, header, line))
    folders = {folder_of(f) for f in files}
    for component in cycles(folders, folder_arcs):
        members = set(component)
        inside = [f"{a} -> {b} ({folder_witness[(a, b)]})" for a in component for b in sorted(folder_arcs.get(a, ()))
                  if b in members]
        problems.append("cycle between folders " + ", ".join(component) + ": " + "; ".join(inside))
    for component in cycles({unit_of(f) for f in files}, unit_arcs):
        members = set(component)
        inside = [unit_witness[(a, b)] for a in component for b in sorted(unit_arcs.get(a, ())) if b in members]
        problems.append("cycle between files: " + "; ".join(inside))
    return problems


def folder_graph(root):
    """Every include edge between two folders, with the number of includes behind it."""
    _, edges = include_edges(root)
    counts = {}
    for source, header, _ in edges:
        a, b = folder_of(source), folder_of(header)
        if a != b:
            counts[(a, b)] = counts.get((a, b), 0) + 1
    return counts


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    if "--graph" in argv:
        # Unlisted folders are reported by the check itself; here they sort with the ground.
        print("floors, from the ground up: " + ", ".join(FLOORS))
        for (a, b), count in sorted(folder_graph(root).items(), key=lambda e: (floor_of(e[0][0]) or 0, e[0])):
            print(f"{a} -> {b} ({count})" + ("  UP THE FLOORS" if points_up(a, b) else ""))
        return 0
    problems = check(root)
    for problem in problems:
        print("layering: " + problem)
    if problems:
        return 1
    print("layering: the includes point one way")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
