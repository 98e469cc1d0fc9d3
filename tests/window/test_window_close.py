# SPDX-License-Identifier: GPL-2.0-or-later
"""Closing the window while the program is busy: during the title screen, the
fission animation, the quark and gluon animation and the cloud sweep the program
must end with exit code 0 within 100 ms of the close. Each run reaches its screen
by keys, waiting at every menu for velmora-script's snapshot of it, and closes the
window only once the picture is seen moving there.

usage: test_window_close.py VELMORA WINDOW_PROBE"""
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_paths import (Step, Window, expected_planes, headless, save_planes,  # noqa: E402
                          script_path, wait_for_snapshot)
from xwin import XServer, skip  # noqa: E402

VELMORA = sys.argv[1]
OUT = os.environ.get("VELMORA_WINDOW_OUT", tempfile.mkdtemp(prefix="velmora-window-"))
# Under the sanitizers the leak check at the exit scans the heap (about 100 ms).
LIMIT_MS = 300 if os.environ.get("VELMORA_SANITIZED") == "1" else 100
SETTLE = 0.1  # see test_window_compare.py: the keyboard is flushed after a menu draws


def keys(*names):
    return [Step(f"k{i}-{name}", "key", name) for i, name in enumerate(names)]


# name: (menu keys, the key that starts it, its still part (x0, y0, x1, y1) as in
# velmora-script's first picture of the screen, where it moves).
CASES = {
    "title screen": ([], None, None, (0, 0, 639, 479)),
    # NUCLEUS, REACTORS, "2": page 1 of the fission lesson, its text drawn before the
    # nucleus flies in and splits.
    "fission animation": (["Space", "3", "4"], "2", (0, 0, 639, 140), (150, 150, 520, 420)),
    # ELEMENTARY PARTICLES, QUARKS, "2": the meson page with its running animation.
    "quark animation": (["Space", "4", "2"], "2", (0, 0, 639, 60), (253, 276, 387, 410)),
    # ATOMS, HYDROGEN ATOMS, Electron Clouds, "Ahead": the explorer's first sweep. Its
    # heading on the right is out of the sweep's reach.
    "cloud sweep": (["Space", "2", "2", "5"], "Enter", (420, 0, 639, 60), (0, 0, 400, 385)),
}
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def region(planes, box):
    x0, y0, x1, y1 = box
    return [tuple(p[x0:x1 + 1] for p in planes[y]) for y in range(y0, y1 + 1)]


def walk(win, steps, shots):
    """Follows the menu steps; False (with a screenshot) when one did not show."""
    planes = win.wait_for_title()
    if planes is None:
        return False
    for step in steps:
        win.act(step)
        m = wait_for_snapshot(win, *shots[step.name])
        planes = m.planes
        if m.diff:
            save_planes(os.path.join(OUT, f"close-{step.name}.png"), planes)
            print(f"     {step.name}: {len(m.diff)} pixels differ from the snapshot")
            return False
        time.sleep(SETTLE)
    return True


def wait_moving(win, still, moving, timeout=15.0):
    """Waits until the still part shows (if given) and the moving part has changed
    twice between grabs; (seen, ms since the last change when it returned)."""
    changes, last, last_change = 0, None, time.time()
    deadline = time.time() + timeout
    while time.time() < deadline and win.proc.poll() is None:
        planes, _ = win.screen()
        if still is None or region(planes, still[0]) == still[1]:
            now = region(planes, moving)
            if last is not None and now != last:
                changes += 1
                last_change = time.time()
            last = now
            if changes >= 2:
                return planes, (time.time() - last_change) * 1000
        time.sleep(0.005)
    return None, None


def test_close(xs, what, menu_keys, start_key, still_box, moving):
    steps = keys(*menu_keys)
    start = None
    if start_key is not None:
        start = Step("screen", "key", start_key)
        steps.append(start)
    shots = headless(script_path(VELMORA), steps, os.path.join(OUT, "close-" + what.replace(" ", "-")))
    win = Window(xs, VELMORA)
    try:
        ok = walk(win, steps[:-1] if start else steps, shots)
        check(ok, f"{what}: the menus on the way show as in velmora-script")
        if not ok:
            return
        still = None
        if start is not None:
            win.act(start)
            still = (still_box, region(expected_planes(shots["screen"][0]), still_box))
        planes, since_ms = wait_moving(win, still, moving)
        check(planes is not None, f"{what}: the picture is seen moving")
        if planes is None:
            save_planes(os.path.join(OUT, f"close-{what.replace(' ', '-')}.png"), win.screen()[0])
            return
        save_planes(os.path.join(OUT, f"close-{what.replace(' ', '-')}.png"), planes)
        win.d.close_window(win.window)
        code, waited = win.exit_code(5)
        print(f"measured: {what}: exit {waited * 1000:.1f} ms after the close "
              f"(last change of the picture {since_ms:.0f} ms before it)")
        check(code == 0 and waited * 1000 < LIMIT_MS,
              f"{what}: closing the window exits 0 within {LIMIT_MS} ms ({code}, {waited * 1000:.1f} ms)")
    finally:
        win.stop()


def main():
    if not os.path.exists(script_path(VELMORA)):
        skip("velmora-script is not built beside velmora")
    with XServer() as xs:
        for what, case in CASES.items():
            test_close(xs, what, *case)
    print(f"screenshots in {OUT}")
    print(f"{len(failures)} failed" if failures else "all passed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
