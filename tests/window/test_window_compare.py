# SPDX-License-Identifier: GPL-2.0-or-later
"""The real window against velmora-script, pixel for pixel: one path through the
main menu, its F1 help box, an area menu opened by a click, and the Wien's law
explorer after "Higher", walked in both; at every step the window (scale undone,
colours as RGB) must show the snapshot (palette indices through its PLTE).

usage: test_window_compare.py VELMORA WINDOW_PROBE"""
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_paths import (Step, Window, headless, save_planes, script_path,  # noqa: E402
                          wait_for_snapshot)
from xwin import XServer, skip  # noqa: E402

VELMORA = sys.argv[1]
OUT = os.environ.get("VELMORA_WINDOW_OUT", tempfile.mkdtemp(prefix="velmora-window-"))
# Between a picture's last pixel and the menu's first poll the drawing helpers
# flush the keyboard: a key sent in that moment would be lost.
SETTLE = 0.1

# Steps marked True are the pictures this test is about; the others keep the two
# runs in step and are compared all the same.
PATH = [
    (Step("main-menu", "key", "Space"), True),
    (Step("help-box", "key", "F1"), True),
    (Step("help-closed", "key", "Space"), False),
    (Step("area-menu", "click", 300, 315), True),          # "2. ATOMS"
    (Step("main-again", "key", "Esc"), False),
    (Step("quantum", "key", "1"), False),
    (Step("foundations", "key", "1"), False),
    (Step("thermal", "key", "1"), False),
    (Step("wien-intro", "key", "1"), False),
    (Step("wien-explorer", "key", "Enter"), False),        # "Ahead"
    (Step("wien-higher", "key", "Enter"), True),           # "Higher" starts highlighted
]
EXPECTED_SCREENS = {"main-menu": ("menu", "VELMORA"), "help-box": ("help", None),
                    "area-menu": ("menu", "ATOMS"), "wien-higher": ("wien-explorer", None)}
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def describe(diff):
    sample = ", ".join(f"({x}, {y}) {got} not {want}" for x, y, got, want in diff[:4])
    return f"{len(diff)} pixels differ: {sample}"


def test_path(xs):
    steps = [step for step, _ in PATH]
    shots = headless(script_path(VELMORA), steps, os.path.join(OUT, "headless"))
    for name, (screen, title) in EXPECTED_SCREENS.items():
        d = shots[name][1]
        check(d["screen"] == screen and (title is None or d.get("menu_title") == title),
              f"velmora-script reaches {name}: {d['screen']} {d.get('menu_title')!r}")
    check(shots["wien-higher"][1].get("temperature") == 2626, "Higher raised 2600 K to 2626 K")

    win = Window(xs, VELMORA)
    try:
        check(win.scale == 2, f"the window is at scale 2: {win.w} x {win.h}")
        planes = win.wait_for_title()
        check(planes is not None, "the title screen appears")
        for step, essential in PATH:
            snap, dump = shots[step.name]
            win.act(step)
            t0 = time.time()
            m = wait_for_snapshot(win, snap, dump)
            diff, arrow, planes = m.diff, m.arrow, m.planes
            if diff or not m.blocks_ok or (m.need_arrow and not arrow):
                save_planes(os.path.join(OUT, f"window-{step.name}.png"), planes)
            cursor = (f"the arrow at ({dump['mouse_x']}, {dump['mouse_y']}) compared around "
                      f"({arrow} of its pixels seen)" if dump.get("mouse_visible") else "no arrow")
            label = "" if essential else " (on the way)"
            check(not diff, f"{step.name}{label}: the window shows the snapshot, {cursor}, "
                            f"after {time.time() - t0:.2f} s" + (f"; {describe(diff)}" if diff else ""))
            check(m.blocks_ok, f"{step.name}: every screen pixel is a whole {win.scale} x {win.scale} block")
            if m.need_arrow:
                check(arrow > 0, f"{step.name}: the arrow is drawn where the driver's pointer is")
            if diff:
                return  # the two runs are out of step: the rest would only repeat it
            if essential:
                save_planes(os.path.join(OUT, f"window-{step.name}.png"), planes)
            time.sleep(SETTLE)
        win.d.close_window(win.window)
        code, waited = win.exit_code(5)
        check(code == 0, f"closing the window in the explorer exits 0 ({code}, {waited * 1000:.0f} ms)")
    finally:
        win.stop()


def main():
    if not os.path.exists(script_path(VELMORA)):
        skip("velmora-script is not built beside velmora")
    with XServer() as xs:
        test_path(xs)
    print(f"screenshots in {OUT}")
    print(f"{len(failures)} failed" if failures else "all passed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
