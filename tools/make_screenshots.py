#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Makes the README's screenshots with velmora-script, so that they show the
program as it is: one short session a picture, snapped where it waits for input.

    tools/make_screenshots.py [VELMORA_SCRIPT] [OUTDIR]

VELMORA_SCRIPT defaults to build/velmora-script, OUTDIR to docs/screenshots/.
Standard library only.
"""

import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Script exit status when the script ends while the program still runs, which
# is how every session here ends.
SCRIPT_USED_UP = 3

MAIN_MENU = ["key Space", "polls 2"]

# (file name, alt text, the session up to the moment of the picture)
SHOTS = [
    ("main-menu", "The main menu", MAIN_MENU),
    # The title screen's pairs glide in for some frames before the picture.
    ("title-screen", "The title screen", ["polls 45"]),
    # QUANTUM MECHANICS, FOUNDATIONS, THERMAL RADIATION, Wien's law; Ahead,
    # then Higher (the highlighted button) twice.
    ("wien-explorer", "The Wien's law explorer",
     MAIN_MENU + ["key 1", "polls 2", "key 1", "polls 2", "key 1", "polls 2", "key 1",
                  "polls 2", "key Enter", "polls 2", "key Enter", "polls 2", "key Enter",
                  "polls 2"]),
    # ATOMS, HYDROGEN ATOMS, Electron Clouds; Ahead into the explorer (the 2p
    # cloud), then "n Bigger" (the highlighted button) for the 3p cloud.
    ("electron-cloud", "An electron cloud of hydrogen",
     MAIN_MENU + ["key 2", "polls 2", "key 2", "polls 2", "key 5", "polls 2", "key Enter",
                  "polls 2", "key Enter", "polls 2"]),
    # NUCLEUS, REACTORS, Fission: the first page once its animation has run.
    ("fission", "The fission of a uranium nucleus",
     MAIN_MENU + ["key 3", "polls 2", "key 4", "polls 2", "key 2", "polls 2"]),
]


def snap(exe, name, session, workdir):
    script = os.path.join(workdir, name + ".txt")
    with open(script, "w") as f:
        f.write("\n".join(session + ["snap " + name]) + "\n")
    run = subprocess.run([exe, "--seed", "1", "--out", workdir, script],
                         capture_output=True, text=True, timeout=120)
    picture = os.path.join(workdir, name + ".png")
    if run.returncode != SCRIPT_USED_UP or not os.path.exists(picture):
        sys.exit("make_screenshots: %s: velmora-script exited %d without the picture\n%s"
                 % (name, run.returncode, run.stderr))
    return picture


def main():
    exe = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "velmora-script")
    outdir = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "docs", "screenshots")
    os.makedirs(outdir, exist_ok=True)
    with tempfile.TemporaryDirectory() as workdir:
        for name, _, session in SHOTS:
            shutil.copyfile(snap(exe, name, session, workdir),
                            os.path.join(outdir, name + ".png"))
            print(os.path.join(outdir, name + ".png"))


if __name__ == "__main__":
    main()
