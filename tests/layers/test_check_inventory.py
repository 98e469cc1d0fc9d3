#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""tools/check_inventory.py on small trees: an inventory in step with its tree passes;
a unit added, a unit gone, a unit listed twice and a folder without its row are each
named."""
import os
import subprocess
import sys
import tempfile

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                       "check_inventory.py")

FILES = ["toolkit/menu.h", "toolkit/menu.cpp", "toolkit/panel.cpp", "tests/unit/test_menu.cpp"]
ROWS = {"toolkit": "`menu` `panel`", "tests/unit": "(the folder only)"}

# (files added, rows changed, a phrase of the one finding)
BROKEN = [
    (["toolkit/navbar.h"], {}, "toolkit/navbar is not in the inventory"),
    ([], {"toolkit": "`menu` `panel` `help_box`"}, "lists toolkit/help_box, which is not there"),
    ([], {"toolkit": "`menu` `menu` `panel`"}, "lists toolkit/menu twice"),
    (["bench/bench_main.cpp"], {}, "no row for bench/"),
    ([], {"tools": "(gone)"}, "a row for tools/, which has no C++"),
]


def run(files, rows):
    with tempfile.TemporaryDirectory(prefix="velmora-inventory-") as root:
        for path in files:
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            open(os.path.join(root, path), "w").close()
        os.makedirs(os.path.join(root, "docs"))
        with open(os.path.join(root, "docs", "architecture.md"), "w") as f:
            f.write("| folder | what | units |\n|---|---|---|\n")
            for folder, units in rows.items():
                f.write("| `%s/` | its part | %s |\n" % (folder, units))
        proc = subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True)
        return proc.returncode, proc.stdout.splitlines()


def main():
    failures = []
    rc, lines = run(FILES, ROWS)
    if rc != 0 or lines:
        failures.append("in step: rc %d, %s" % (rc, lines))
    for added, changed, phrase in BROKEN:
        rc, lines = run(FILES + added, {**ROWS, **changed})
        if rc != 1 or len(lines) != 1 or phrase not in lines[0]:
            failures.append("%s: rc %d, %s" % (phrase, rc, lines))
    for f in failures:
        print("FAIL", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
