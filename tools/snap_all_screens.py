#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Snaps every screen the menus reach, with its dump, for before/after comparisons.

    tools/snap_all_screens.py OUTDIR [VELMORA_SCRIPT]
    tools/snap_all_screens.py --compare DIR_A DIR_B

The walk starts at the main menu and follows every item by its digit; each screen
reached is snapped with its dump (menus, topic pages, the first screen of each
lesson and three Enters on, and what Enter starts on a page: an explorer, a quiz, a
game), and its help box (F1) too. An explorer is snapped after each of its panel buttons
but Quit too, pressed twice and left running a while. Two title frames are added.
--compare prints the files that differ or are missing and exits 1 if any.
Standard library only.
"""

import filecmp
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
START = ["key Space", "polls 2"]
# The explorers' control panel: the centres of its buttons 1-7 (8 is Quit).
PANEL_XY = {s: ((85, 238, 391, 544)[(s - 1) % 4], 403 if s <= 4 else 449) for s in range(1, 8)}

# Lesson screens worth a picture beyond their first one: path, extra script lines.
EXTRA = {
    "title-45": ["polls 45"],
    "title-3": ["polls 3"],
}


def run(exe, lines, outdir):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write("\n".join(lines) + "\n")
        name = f.name
    try:
        subprocess.run([exe, "--seed", "7", "--out", outdir, name],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    finally:
        os.unlink(name)


def path_keys(path):
    keys = []
    for d in path:
        keys += ["key " + d, "polls 2"]
    return keys


def read_dump(outdir, tag):
    try:
        with open(os.path.join(outdir, tag + ".json")) as f:
            return json.load(f)
    except (OSError, ValueError):
        return None


def snap_explorer(exe, path, tag, outdir):
    """The page's explorer after each of its buttons but Quit."""
    opened = START + path_keys(path) + ["key Enter", "polls 2"]
    steps = []
    for slot, (x, y) in PANEL_XY.items():
        steps += ["mouse %d %d 1" % (x, y), "mouse %d %d 0" % (x, y)] * 2
        steps += ["polls 20", "snap %s-explorer-b%d" % (tag, slot),
                  "dump %s-explorer-b%d" % (tag, slot)]
    run(exe, opened + steps, outdir)


def walk(exe, outdir):
    todo = [""]
    seen = 0
    with tempfile.TemporaryDirectory() as tmp:
        while todo:
            path = todo.pop(0)
            tag = "p" + (path or "main")
            lines = START + path_keys(path) + ["snap " + tag, "dump " + tag,
                                               "key F1", "polls 1", "snap " + tag + "-help"]
            run(exe, lines, outdir)
            seen += 1
            dump = read_dump(outdir, tag)
            if dump is None:
                continue
            if dump.get("screen") == "topic":
                # A page that starts something on Enter (an explorer, a quiz, a game).
                run(exe, START + path_keys(path) + ["key Enter", "polls 2",
                                                    "dump %s-enter" % tag], outdir)
                entered = read_dump(outdir, tag + "-enter") or {}
                started = entered.get("screen") not in ("menu", None)
                if started and entered["screen"].endswith("explorer"):
                    snap_explorer(exe, path, tag, outdir)
                if started:
                    steps = ["key Enter", "polls 2", "snap %s-enter" % tag]
                    for i in range(1, 4):
                        steps += ["key Enter", "polls 2", "snap %s-enter%d" % (tag, i),
                                  "dump %s-enter%d" % (tag, i)]
                    run(exe, START + path_keys(path) + steps, outdir)
                else:
                    os.unlink(os.path.join(outdir, tag + "-enter.json"))
            elif dump.get("screen") != "menu":
                # A lesson: its next screens, one Enter (the first button) at a time.
                steps = []
                for i in range(1, 4):
                    steps += ["key Enter", "polls 2", "snap %s-step%d" % (tag, i),
                              "dump %s-step%d" % (tag, i)]
                run(exe, START + path_keys(path) + steps, outdir)
            if dump.get("screen") == "menu" and len(path) < 6:
                count = int(dump.get("menu_count", 0))
                # The last item leaves the menu; every other one goes deeper.
                todo += [path + str(i) for i in range(1, count)]
    return seen


def main(argv):
    if len(argv) >= 2 and argv[1] == "--compare":
        a, b = argv[2], argv[3]
        names = sorted(set(os.listdir(a)) | set(os.listdir(b)))
        bad = [n for n in names if not (os.path.exists(os.path.join(a, n))
                                        and os.path.exists(os.path.join(b, n))
                                        and filecmp.cmp(os.path.join(a, n),
                                                        os.path.join(b, n), shallow=False))]
        for n in bad:
            print("differs:", n)
        print("%d files, %d differ" % (len(names), len(bad)))
        return 1 if bad else 0
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    outdir = os.path.abspath(argv[1])
    exe = argv[2] if len(argv) > 2 else os.path.join(ROOT, "build", "velmora-script")
    os.makedirs(outdir, exist_ok=True)
    n = walk(exe, outdir)
    for tag, lines in EXTRA.items():
        run(exe, lines + ["snap " + tag, "dump " + tag], outdir)
    print("%d screens walked into %s" % (n, outdir))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
