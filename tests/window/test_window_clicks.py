# SPDX-License-Identifier: GPL-2.0-or-later
"""Clicks as hands make them, in the real window under a window manager (openbox):
held 0, 30, 80, 150 and 300 ms (xdotool) on every kind of target, each click does
exactly one thing, the thing velmora-script's one click does, on the screen where
the button went down; "Higher" held 1.5 s steps once and then about ten times more,
as a held key repeats. Then the window's fit to the desktop: 1280 x 1024 with its
frame gets scale 2, a --scale too large is refused with one line, no window smaller
than 640 x 480, the arrow gone while the pointer is outside, and exit 0 when another
program destroys the window.

usage: test_window_clicks.py VELMORA WINDOW_PROBE"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_paths import (Step, Window, menu_item, differences, expected_planes, headless, save_planes,  # noqa: E402
                          script_path, wait_for_snapshot)
from xwin import Display, XServer, skip  # noqa: E402

VELMORA = sys.argv[1]
OUT = os.environ.get("VELMORA_WINDOW_OUT", tempfile.mkdtemp(prefix="velmora-window-"))
HOLDS_MS = (0, 30, 80, 150, 300)
SETTLE = 0.1  # a menu flushes the keyboard once drawn: see test_window_compare.py
# Two clicks at one place within the system's double-click time (SDL's 500 ms) are a
# double click, whose second click a screen opened by the first never sees: the walk's
# separate clicks at one place wait this long after the one before.
APART = 0.6
HELD_S = 1.5
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


SLOT_4, SLOT_5, SLOT_6 = (118, 451), (316, 451), (514, 451)
CLOUD_ESCAPE = (544, 441)


def key(name, *keys, compare=True):
    return [Step(f"{name}-{i}", "key", k, compare=compare) for i, k in enumerate(keys)]


def hold(name, point, ms):
    return Step(f"{name}-{ms}ms", "hold", point[0], point[1], ms)


def path():
    """One walk over every kind of target, each held for every time in turn. Each
    step's snapshot is what one click gives; a second action would show another."""
    steps = key("title", "Space")
    for ms in HOLDS_MS:  # main menu item, area menu QUIT
        steps += [hold("atoms", menu_item(2, 5), ms), hold("atoms-quit", menu_item(5, 5), ms)]
    steps += key("to-thermal", "1", "1", "1")
    for ms in HOLDS_MS:  # a submenu item that opens a topic page, and the page
        steps += [hold("stefan", menu_item(2, 5), ms), hold("stefan-page", (320, 240), ms)]
    steps += key("to-wien", "1")
    for ms in HOLDS_MS:  # Wien's Ahead, Higher, Lower and Quit: one step a click
        steps.append(hold("wien-ahead", SLOT_6, ms))
        steps += [hold("wien-higher", SLOT_6, ms), hold("wien-lower", SLOT_4, ms)]
        steps.append(hold("wien-higher-again", SLOT_6, ms))
        steps.append(hold("wien-quit", SLOT_5, ms))
        steps += key(f"wien-back-{ms}", "Esc", "1")
    steps += key("wien-again", "Enter")
    # Held: matched afterwards against the pictures of 1 to 20 steps.
    steps += [Step("wien-held", "repeat", SLOT_6[0], SLOT_6[1], int(HELD_S * 1000), compare=False)]
    steps += key("to-hydrogen", "Esc", "Esc", "Esc", "Esc", "Esc", "2", "2")
    for ms in HOLDS_MS:  # the cloud panel's Escape, after a sweep
        steps += key(f"clouds-{ms}", "5", "Enter") + [hold("clouds-escape", CLOUD_ESCAPE, ms)]
    steps += key("to-quarks", "Esc", "Esc", "4", "2")
    for ms in HOLDS_MS:  # the meson page's OK; the page animates
        steps += key(f"meson-{ms}", "2", compare=False) + [hold("meson-ok", SLOT_5, ms)]
    # Page 1's nucleus splits at random: the window's picture is not the script's.
    steps += key("to-fission", "Esc", "Esc", "3", "4") + key("fission-1", "2", compare=False)
    # The fission pages' Ahead: page 1 twice, page 2 three times (page 1's fly-in
    # takes seconds; "Back" on page 3 and page 2 leads back).
    for ms, page in zip(HOLDS_MS, (1, 2, 1, 2, 2)):
        steps.append(hold(f"fission-{page}-ahead", SLOT_6, ms))
        if page == 2:
            steps += key(f"fission-back-{ms}", "Left", "Enter")  # "Back" on page 3
            if ms == 30:
                steps += key("fission-to-1", "Enter", compare=False)  # and on page 2, still selected
    return steps


def still(win, timeout, quiet=0.4):
    """Waits until the window's picture has not changed for `quiet` seconds."""
    last, since, deadline = None, time.time(), time.time() + timeout
    while time.time() < deadline:
        now = win.screen()[0]
        if now != last:
            last, since = now, time.time()
        elif time.time() - since >= quiet:
            return
        time.sleep(0.02)


def wien_steps():
    """velmora-script's pictures of the Wien's law explorer after 0 to 20 steps up."""
    steps = key("title", "Space") + key("to-wien", "1", "1", "1", "1", "Enter")
    steps += [Step(f"wien-up-{k}", "key", "Enter") for k in range(1, 21)]
    shots = headless(script_path(VELMORA), steps, os.path.join(OUT, "wien-steps"))
    return [expected_planes(shots[f"wien-up-{k}"][0]) for k in range(1, 21)]


def steps_shown(win, pictures):
    """How many steps up the window's picture shows, or None; the arrow's box aside."""
    planes = win.screen()[0]
    for k, want in enumerate(pictures, 1):
        if all(planes[y] == want[y] for y in range(390)):  # the plot and its readout
            return k
    return None


def test_clicks(xs):
    steps = path()
    shots = headless(script_path(VELMORA), steps, os.path.join(OUT, "clicks"))
    pictures = wien_steps()
    # Each held click must have something to do: the walk is where it means to be.
    before = None
    for step in steps:
        d = shots[step.name][1]
        now = (d["screen"], d.get("menu_title"), d.get("temperature"))
        if step.action[0] == "hold" and now == before:
            check(False, f"velmora-script: {step.name} changed nothing ({now}): the walk is off its path")
        before = now
    win = Window(xs, VELMORA)
    t0 = time.time()
    last_click = (None, 0.0)
    try:
        if win.wait_for_title() is None:
            check(False, "the title screen appears")
            return
        for step in steps:
            snap, dump = shots[step.name]
            if step.action[0] != "key":
                point, at = last_click
                if point == step.action[1:3]:
                    time.sleep(max(0.0, at + APART - time.time()))
                last_click = (step.action[1:3], time.time())
            win.act(step)
            last_click = (last_click[0], time.time())
            if step.name == "wien-held":
                still(win, 3.0)
                made = steps_shown(win, pictures)
                check(made is not None and 1 + 8 <= made <= 1 + 12,
                      f"Higher held {HELD_S} s: one step and about ten repeats ({made} steps)")
                continue
            if not step.compare:
                if step.name.startswith("meson"):
                    time.sleep(0.5)  # its animation runs on
                else:
                    still(win, 6.0)  # until the fission page's animation has ended
                continue
            m = wait_for_snapshot(win, snap, dump, timeout=8.0)
            ok = not m.diff and m.blocks_ok and (m.arrow > 0 or not m.need_arrow)
            if not ok:
                save_planes(os.path.join(OUT, f"click-{step.name}.png"), m.planes)
                check(False, f"{step.name} ({' '.join(map(str, step.action))}): the window shows what one "
                             f"click shows ({len(m.diff)} pixels differ; screen {dump['screen']} "
                             f"{dump.get('menu_title')!r}); see {OUT}")
                return
            time.sleep(SETTLE)
        holds = sum(1 for s in steps if s.action[0] == "hold")
        check(True, f"{holds} held clicks each did exactly one thing ({time.time() - t0:.1f} s)")
    finally:
        code = win.proc.poll()
        check(code is None, f"the program is still running after the clicks (exit {code})")
        win.stop()


def test_fit(xs):
    # Asked for more than the desktop holds: one line, and the largest that fits
    # with the window manager's title bar (scale 2 is 1280 wide: its frame's thin
    # side borders may lie just off the desktop, the picture stays whole on it).
    win = Window(xs, VELMORA, "--scale", "16")
    try:
        time.sleep(0.3)  # the frame is known a moment after the window shows
        x, y, w, h = win.d.geometry(win.window)
        check((w, h) == (1280, 960) and x >= 0 and y > 0 and x + w <= 1280 and y + h <= 1024,
              f"--scale 16 on 1280 x 1024 gives scale 2, whole on the desktop: {w} x {h} at {x}, {y}")
        # No smaller than the picture: a resize request below 640 x 480 is refused.
        subprocess.run(["xdotool", "windowsize", str(win.window), "200", "150"], env=win.env, check=True)
        time.sleep(0.5)
        _, _, w, h = win.d.geometry(win.window)
        check(w >= 640 and h >= 480, f"the window resized to 200 x 150 stays at least 640 x 480: {w} x {h}")
    finally:
        win.d.close_window(win.window)
        code, _ = win.exit_code(5)
        err = win.proc.stderr.read().decode(errors="replace").strip().splitlines()
        scale_lines = [line for line in err if "--scale" in line]
        check(len(scale_lines) == 1 and "16" in scale_lines[0] and scale_lines[0].endswith("using 2"),
              f"one line says --scale 16 does not fit: {scale_lines}")
        check(code == 0, f"closed: exit {code}")

    # The arrow goes with the pointer and comes back with it.
    steps = [Step("main", "key", "Space")]
    snap, dump = headless(script_path(VELMORA), steps, os.path.join(OUT, "fit"))["main"]
    win = Window(xs, VELMORA)
    try:
        win.wait_for_title()
        win.act(steps[0])
        win.point_at(dump["mouse_x"], dump["mouse_y"])  # where the driver has it: no move
        m = wait_for_snapshot(win, snap, dump, timeout=8.0)
        check(m.arrow > 0 and not m.diff, f"the arrow is drawn while the pointer is over the window ({m.arrow})")
        win.d.move(*win.park)
        win.pointer_inside = False
        m = wait_for_snapshot(win, snap, dump, timeout=8.0)
        check(not m.diff, f"no arrow left at the edge once the pointer has left ({len(m.diff)} pixels differ)")
        # Destroyed by another program (as xdotool windowclose does): the end, with
        # exit 0 and nothing said of the requests on the window no longer there.
        win.d.destroy_window(win.window)
        code, waited = win.exit_code(5)
        check(code == 0, f"the window destroyed from outside: exit {code} after {waited * 1000:.0f} ms")
        said = win.proc.stderr.read().decode(errors="replace").strip()
        check(said == "", f"the window destroyed from outside: nothing on standard error ({said!r})")
    finally:
        win.stop()


def main():
    if not os.path.exists(script_path(VELMORA)):
        skip("velmora-script is not built beside velmora")
    if shutil.which("xdotool") is None:
        skip("xdotool is not installed (./dev installs it)")
    t0 = time.time()
    with XServer() as xs:
        xs.window_manager()
        test_clicks(xs)
        test_fit(xs)
    print(f"{time.time() - t0:.1f} s; " + (f"{len(failures)} failed" if failures else "all passed"))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
