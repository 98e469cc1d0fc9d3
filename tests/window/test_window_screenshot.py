# SPDX-License-Identifier: GPL-2.0-or-later
"""F12 in the window: the screen is saved as a PNG in the pictures folder that the
XDG user directories name (made when missing), with the date and time in its name;
the file is velmora-script's snapshot of the same screen, and for a few seconds the
status line says where the file went, then shows the screen again.

usage: test_window_screenshot.py VELMORA WINDOW_PROBE"""
import glob
import os
import re
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scenarios"))
from scenario import decode_png  # noqa: E402
from window_paths import Step, Window, headless, script_path, wait_for_snapshot  # noqa: E402
from xwin import XServer, skip  # noqa: E402

VELMORA = sys.argv[1]
BAND = (467, 480)  # the status line's rows, where the note is shown
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def band_differs(planes, snap):
    """Whether the window's status band differs from the snapshot's."""
    for y in range(*BAND):
        row = snap.row(y)
        want = tuple(bytes(snap.palette[i][c] for i in row) for c in range(3))
        if planes[y] != want:
            return True
    return False


def main():
    if not os.path.exists(script_path(VELMORA)):
        skip("velmora-script is not built beside velmora")
    home = tempfile.mkdtemp(prefix="velmora-home-")
    os.makedirs(os.path.join(home, ".config"))
    with open(os.path.join(home, ".config", "user-dirs.dirs"), "w") as f:
        f.write('XDG_PICTURES_DIR="$HOME/Bilder"\n')
    main_menu = Step("main", "key", "Space")
    shots = headless(script_path(VELMORA), [main_menu], os.path.join(home, "headless"))
    snap, dump = shots["main"]
    with XServer() as xs:
        win = Window(xs, VELMORA, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
        try:
            check(win.wait_for_title() is not None, "the title screen appears")
            win.act(main_menu)
            check(not wait_for_snapshot(win, snap, dump).diff, "the main menu shows")
            time.sleep(0.1)
            # Two presses within a second: each keeps a picture of its own.
            win.d.key("F12")
            time.sleep(0.1)
            win.d.key("F12")
            files, deadline = [], time.time() + 5
            while len(files) < 2 and time.time() < deadline:
                files = sorted(glob.glob(os.path.join(home, "Bilder", "velmora-*.png")))
                time.sleep(0.05)
            check(len(files) == 2, f"two pictures in ~/Bilder: {files}")
            left = [n for n in os.listdir(os.path.join(home, "Bilder")) if n.startswith(".")]
            check(not left, f"no temporary file stays: {left}")
            for path in files:
                name = os.path.basename(path)
                check(re.fullmatch(r"velmora-\d{4}-\d\d-\d\d-\d{6}-\d{3}(-\d+)?\.png", name),
                      f"named by the time to the millisecond: {name}")
                with open(path, "rb") as f:
                    shot = decode_png(f.read())
                check(shot.pixels == snap.pixels and shot.palette == snap.palette,
                      "the picture is velmora-script's snapshot of the main menu")
            planes, _ = win.screen()
            check(band_differs(planes, snap), "the status line shows the note")
            deadline = time.time() + 8
            while time.time() < deadline and band_differs(win.screen()[0], snap):
                time.sleep(0.1)
            check(not band_differs(win.screen()[0], snap), "after a few seconds the status line is back")
        finally:
            win.stop()
    print(f"{len(failures)} failed" if failures else "all passed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
