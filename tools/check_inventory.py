#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""docs/architecture.md's inventory against the tree: every folder of the program
(the layers and their subfolders) has its row, listing each of its units (a .h or
.cpp file's name without the ending) once, and no unit the folder lacks; every other
folder with C++ (tools, tests, benches) has its row too. So the inventory cannot go
stale: a file added, moved or removed fails this check until its row says so.

Usage: tools/check_inventory.py [ROOT]   exit 0 in step, 1 with findings (one a line)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_layers import LAYERS, walk  # noqa: E402

ROW = re.compile(r"^\|\s*`([^`]+)/`\s*\|[^|]*\|([^|]*)\|\s*$", re.M)


def tree(root):
    """Folder -> the units in it."""
    folders = {}
    for path, _ in walk(root):
        folder, name = os.path.split(path)
        folders.setdefault(folder or ".", set()).add(os.path.splitext(name)[0])
    return folders


def inventory(root):
    with open(os.path.join(root, "docs", "architecture.md"), encoding="utf-8") as f:
        text = f.read()
    rows = {}
    for folder, units in ROW.findall(text):
        rows[folder] = re.findall(r"`([^`]+)`", units)
    return rows


def check(root):
    found = []
    rows = inventory(root)
    for folder, units in sorted(tree(root).items()):
        if folder not in rows:
            found.append("docs/architecture.md: the inventory has no row for %s/" % folder)
            continue
        if folder.split("/", 1)[0] not in LAYERS:
            continue
        listed = rows[folder]
        for unit in sorted(units - set(listed)):
            found.append("docs/architecture.md: %s/%s is not in the inventory" % (folder, unit))
        for unit in sorted(set(listed) - units):
            found.append("docs/architecture.md: the inventory lists %s/%s, which is not there" %
                         (folder, unit))
        for unit in sorted({u for u in listed if listed.count(u) > 1}):
            found.append("docs/architecture.md: the inventory lists %s/%s twice" % (folder, unit))
    for folder in sorted(set(rows) - set(tree(root))):
        found.append("docs/architecture.md: the inventory has a row for %s/, which has no C++" %
                     folder)
    return found


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    found = check(root)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
