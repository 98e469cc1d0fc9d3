# SPDX-License-Identifier: GPL-2.0-or-later
"""Presses as the window meets them, under a window manager (openbox), each checked
against velmora-script's picture of the one thing it should do: a press acts where it
was made even when the program was busy (stopped 100 ms) while the pointer moved on or
left the window; a double click on an area menu's QUIT or a main menu item acts once,
on the screen it came from; a press on the menu's background dragged onto an item opens
nothing; in the electron clouds explorer a click on the cloud presses nothing, the
arrow stands where the pointer is, and the desktop pointer cannot be moved out of the
panel's band. Every step button of every explorer, clicked with the button held 0, 30,
80, 150 and 300 ms, steps exactly once. The fission drop only ever shows whole pictures.

usage: test_window_presses.py VELMORA WINDOW_PROBE [presses] [fission] [steps]"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_paths import (Step, Window, menu_item, cursor_box, differences, expected_planes, headless,  # noqa: E402
                          save_planes, script_path, wait_for_snapshot)
from xwin import XServer, raw_grab, skip  # noqa: E402

VELMORA = sys.argv[1]
PARTS = sys.argv[3:] or ["presses", "fission", "steps"]
OUT = os.environ.get("VELMORA_WINDOW_OUT", tempfile.mkdtemp(prefix="velmora-window-"))
SETTLE = 0.1  # a menu flushes the keyboard once drawn: see test_window_compare.py
APART = 0.6  # longer than the system's double-click time: separate clicks
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


SLOT_4, SLOT_6 = (118, 451), (514, 451)
CLOUD = (85, 200)  # on the electron cloud, above the panel's band
BAND = (320, 470)  # in the band, on no button


def lines(name, *script_lines):
    """A step whose velmora-script side is the given script lines."""
    return Step(name, "lines", *script_lines)


def key(name, *keys):
    return [Step(f"{name}-{i}", "key", k) for i, k in enumerate(keys)]


def click(x, y):
    return (f"mouse {x} {y} 1", f"mouse {x} {y} 0")


def path():
    """(step, how the window makes it) along one walk; how: None for a key."""
    walk = [(s, None) for s in key("title", "Space")]
    # Busy while the pointer moves on: the press on item 2 opens ATOMS, not item 4.
    walk.append((lines("stopped-menu", *click(*menu_item(2, 5))), ("stopped", menu_item(2, 5), menu_item(4, 5), False)))
    # A double click on QUIT: back in the main menu, the program still running.
    walk.append((lines("double-quit", *click(*menu_item(5, 5))), ("double", menu_item(5, 5))))
    # A double click on item 2 opens ATOMS and goes no deeper.
    walk.append((lines("double-atoms", *click(*menu_item(2, 5))), ("double", menu_item(2, 5))))
    walk += [(s, None) for s in key("atoms-back", "Esc")]
    # Pressed on the background, dragged onto "2. ATOMS" and let go there: nothing.
    bg = (40, menu_item(2, 5)[1])
    walk.append((lines("drag", f"mouse {bg[0]} {bg[1]} 1", f"mouse {menu_item(2, 5)[0]} {menu_item(2, 5)[1]} 1",
                       f"mouse {menu_item(2, 5)[0]} {menu_item(2, 5)[1]} 0"), ("drag", bg, menu_item(2, 5))))
    # A click whose pointer leaves the window while the program is busy still counts.
    walk.append((lines("stopped-leave", *click(*menu_item(1, 5))), ("stopped", menu_item(1, 5), None, True)))
    walk += [(s, None) for s in key("to-wien", "1", "1", "1", "Enter")]
    # Lower pressed, the pointer on Higher by the time the program looks: Lower.
    walk.append((lines("stopped-lower", *click(*SLOT_4)), ("stopped", SLOT_4, SLOT_6, False)))
    walk += [(s, None) for s in key("to-clouds", "Esc", "Esc", "Esc", "Esc", "Esc", "2", "2", "5",
                                     "Enter")]
    # The cloud: a click there presses nothing ("n Bigger" is under the band's top).
    walk.append((lines("cloud-click", *click(*CLOUD), f"mouse {BAND[0]} {BAND[1]} 0"), ("cloud",)))
    return walk


def headless_steps(walk):
    steps = []
    for step, _ in walk:
        if step.action[0] == "lines":
            steps.append(Step(step.name, "lines", *step.action[1:]))
        else:
            steps.append(step)
    return steps


def window_point(win, sx, sy):
    s = win.scale
    return win.x + s * sx + s // 2, win.y + s * sy + s // 2


def stopped_press(win, at, then, leave):
    """The button goes down at `at` and the pointer moves on (to `then`, or out of the
    window after the release) while the program is stopped for 100 ms."""
    win.point_at(*at)
    os.kill(win.proc.pid, signal.SIGSTOP)
    try:
        win.d.button(1, True)
        if leave:
            win.d.button(1, False)
            win.d.move(*win.park)
            win.pointer_inside = False
        else:
            win.d.move(*window_point(win, *then))
        time.sleep(0.1)
    finally:
        os.kill(win.proc.pid, signal.SIGCONT)
    if not leave:
        time.sleep(0.05)
        win.d.button(1, False)
        win.point_at(*at)  # where the snapshot's pointer is


def double_click(win, at):
    win.point_at(*at)
    subprocess.run(["xdotool", "click", "--repeat", "2", "--delay", "120", "1"], env=win.env, check=True)


def drag(win, start, end):
    win.point_at(*start)
    win.d.button(1, True)
    for k in range(1, 9):  # a hand's drag: a few motions on the way
        x = start[0] + (end[0] - start[0]) * k // 8
        win.d.move(*window_point(win, x, start[1]))
        time.sleep(0.02)
    time.sleep(0.1)
    win.d.button(1, False)


def arrow_at(win, sx, sy):
    """Whether the window shows the arrow's black and white at screen pixel (sx, sy)."""
    s = win.scale
    raw = raw_grab(win.d, win.x + s * sx, win.y + s * sy, s * 6, s * 10)
    colours = {raw[i:i + 3] for i in range(0, len(raw), 4)}
    return b"\0\0\0" in colours and b"\xff\xff\xff" in colours


def cloud_click(win):
    # Moved by the hand from the band upwards, the pointer stops at the band's top,
    # and the arrow is drawn where it stopped.
    win.point_at(*BAND)
    for _ in range(10):
        subprocess.run(["xdotool", "mousemove_relative", "--", "0", "-40"], env=win.env, check=True)
    time.sleep(0.2)
    x, y, _ = pointer(win)
    top = win.y + win.scale * 400
    check(top - win.scale <= y <= top + win.scale,
          f"clouds: the desktop pointer moved up stops at the band's top (y {y}, band from {top})")
    sx, sy = (x - win.x) // win.scale, (y - win.y) // win.scale
    check(arrow_at(win, sx, sy), f"clouds: the arrow is drawn where the pointer stopped ({sx}, {sy})")
    # Put on the cloud at once (a jump, as a warp or a tablet gives, which no barrier
    # stops), a click there presses nothing.
    win.d.warp(*window_point(win, *CLOUD))
    time.sleep(0.1)
    subprocess.run(["xdotool", "click", "1"], env=win.env, check=True)
    time.sleep(0.3)
    win.point_at(*BAND)


def pointer(win):
    out = subprocess.run(["xdotool", "getmouselocation", "--shell"], env=win.env, check=True,
                         capture_output=True, text=True).stdout
    values = dict(line.split("=") for line in out.split())
    return int(values["X"]), int(values["Y"]), values.get("WINDOW")


def test_presses(xs):
    walk = path()
    shots = headless(script_path(VELMORA), headless_steps(walk), os.path.join(OUT, "presses"))
    win = Window(xs, VELMORA)
    try:
        if win.wait_for_title() is None:
            check(False, "the title screen appears")
            return
        for step, how in walk:
            snap, dump = shots[step.name]
            if how is None:
                win.act(step)
            else:
                time.sleep(APART)
                {"stopped": lambda: stopped_press(win, *how[1:]),
                 "double": lambda: double_click(win, how[1]),
                 "drag": lambda: drag(win, *how[1:]),
                 "cloud": lambda: cloud_click(win)}[how[0]]()
            m = wait_for_snapshot(win, snap, dump, timeout=10.0)
            ok = not m.diff and m.blocks_ok and (m.arrow > 0 or not m.need_arrow)
            if how is not None or not ok:
                check(ok and win.proc.poll() is None,
                      f"{step.name}: the window shows velmora-script's one action ({len(m.diff)} pixels "
                      f"differ; screen {dump['screen']} {dump.get('menu_title')!r})")
            if not ok:
                save_planes(os.path.join(OUT, f"presses-{step.name}.png"), m.planes)
                return
            time.sleep(SETTLE)
    finally:
        win.stop()


HOLDS_MS = (0, 30, 80, 150, 300)
# The control panel's eight buttons: their centres (upper row 1-4, lower row 5-8).
PANEL = {b: ((85, 238, 391, 544)[(b - 1) % 4], 403 if b <= 4 else 449) for b in range(1, 9)}
# Each explorer: the keys from the main menu to its page, and its step buttons as
# (first, then) pairs, the first pressed first (away from the setting's end it starts at).
EXPLORERS = [
    ("box", ["1", "4", "3"], [(1, 5), (2, 6)]),
    ("compton", ["1", "1", "4", "2"], [(1, 5), (2, 6)]),
    ("decay", ["3", "3", "3"], [(5, 6)]),
    ("hydrogen", ["2", "2", "2"], [(1, 5), (2, 6)]),
    ("photoelectric", ["1", "1", "2", "4"], [(1, 5), (2, 6)]),
    ("rutherford", ["3", "1", "3"], [(1, 5), (2, 6)]),
]
# The electron clouds explorer from the main menu: n, then l (which starts at its
# top), then m; each step sweeps a new cloud.
CLOUDS = ("clouds", ["2", "2", "5"], [(1, 5), (6, 2), (3, 7)])
LATER_POLLS = 30  # velmora-script's picture this much later: what moves on its own


def step_walk():
    """The steps and, for each hold, the name of the picture 30 polls after it and
    the explorer it is in."""
    steps, later = key("title", "Space"), {}
    for name, keys, pairs in EXPLORERS + [CLOUDS]:
        steps += key(f"{name}-open", *keys, "Enter")
        for first, then in pairs:
            for ms in HOLDS_MS:
                for b in (first, then):
                    hold = Step(f"{name}-{b}-{ms}ms", "hold", *PANEL[b], ms)
                    steps.append(hold)
                    steps.append(lines(hold.name + "-later", f"polls {LATER_POLLS}"))
                    later[hold.name] = (hold.name + "-later", name)
        steps += key(f"{name}-close", "Esc", *["Esc"] * (len(keys) - 1))
    return steps, later


def moving(snap, later_snap):
    """The pixels that velmora-script's picture changes by itself in 30 polls."""
    a, b = expected_planes(snap), expected_planes(later_snap)
    return {(x, y) for y in range(480) if a[y] != b[y] for x in range(640)
            if (a[y][0][x], a[y][1][x], a[y][2][x]) != (b[y][0][x], b[y][1][x], b[y][2][x])}


def moving_boxes(shots, later):
    """For each explorer, the box round everything its pictures move by themselves
    (an animated scene: its particles go where the clock takes them), 8 pixels wider."""
    boxes = {}
    for hold, (later_name, explorer) in later.items():
        for x, y in moving(shots[hold][0], shots[later_name][0]):
            x0, y0, x1, y1 = boxes.get(explorer, (x, y, x, y))
            boxes[explorer] = (min(x0, x), min(y0, y), max(x1, x), max(y1, y))
    return {e: {(x, y) for y in range(max(0, y0 - 8), min(480, y1 + 9))
                for x in range(max(0, x0 - 8), min(640, x1 + 9))}
            for e, (x0, y0, x1, y1) in boxes.items()}


def wait_for_still_parts(win, snap, dump, mask, timeout=10.0):
    """Grabs until the window shows the snapshot outside the moving pixels; the
    differences left there."""
    expected = expected_planes(snap)
    box = cursor_box(dump) if win.pointer_inside else None
    deadline = time.time() + timeout
    while True:
        planes, _ = win.screen()
        diff = [d for d in differences(planes, expected, box)[0] if (d[0], d[1]) not in mask]
        if not diff or time.time() > deadline:
            return diff, planes
        time.sleep(0.01)


def test_step_buttons(xs):
    steps, later = step_walk()
    shots = headless(script_path(VELMORA), steps, os.path.join(OUT, "steps"))
    before = None
    for step in steps:  # each hold must have a step to make: the walk is on its path
        d = shots[step.name][1]
        now = {k: v for k, v in d.items() if not k.startswith("mouse")}
        if step.action[0] == "hold" and now == before:
            check(False, f"velmora-script: {step.name} changed nothing: the walk is off its path")
        before = now
    masks = moving_boxes(shots, later)
    win = Window(xs, VELMORA)
    t0, holds = time.time(), 0
    try:
        win.wait_for_title()
        for step in steps:
            if step.action[0] == "lines":
                continue
            win.act(step)
            snap, dump = shots[step.name]
            mask = masks.get(later[step.name][1], set()) if step.name in later else set()
            diff, planes = wait_for_still_parts(win, snap, dump, mask)
            if diff:
                save_planes(os.path.join(OUT, f"steps-{step.name}.png"), planes)
                check(False, f"{step.name}: the window shows velmora-script's one step ({len(diff)} "
                             f"pixels differ; screen {dump['screen']})")
                return
            holds += step.action[0] == "hold"
            time.sleep(SETTLE if step.action[0] == "key" else 0.02)
        check(True, f"{holds} held clicks on the explorers' step buttons each stepped once "
                    f"({time.time() - t0:.1f} s)")
    finally:
        win.stop()


# The fission page's stage, where the drop splits (screen pixels, exclusive ends),
# and the page's text above it, which is drawn before the animation starts.
STAGE = (150, 200, 520, 420)
TEXT = (0, 0, 640, 145)


def particle_pixels(raw, scale):
    """The pixels of the stage that are not its background (the commonest colour)."""
    px = [raw[i:i + 3] for i in range(0, len(raw), 4 * scale)][::scale]
    counts = {}
    for p in px[::7]:
        counts[p] = counts.get(p, 0) + 1
    bg = max(counts, key=counts.get)
    return sum(1 for p in px if p != bg)


def test_whole_fission_frames(xs):
    steps = key("to-fission", "Space", "3", "4", "2")
    shots = headless(script_path(VELMORA), steps, os.path.join(OUT, "fission"))
    text = expected_planes(shots[steps[-1].name][0])[TEXT[1]:TEXT[3]]
    win = Window(xs, VELMORA)
    try:
        win.wait_for_title()
        for step in steps[:-1]:
            win.act(step)
            wait_for_snapshot(win, *shots[step.name])
            time.sleep(SETTLE)
        win.d.key("2")
        s = win.scale
        seen, last, t0 = [], None, time.time()
        while time.time() - t0 < 4.5:  # the text, the fly-in and the ten frames of the drop
            planes, _ = win.screen()
            stage = raw_grab(win.d, win.x + s * STAGE[0], win.y + s * STAGE[1],
                             s * (STAGE[2] - STAGE[0]), s * (STAGE[3] - STAGE[1]))
            if stage != last:
                seen.append((planes[TEXT[1]:TEXT[3]] == text, particle_pixels(stage, s)))
                last = stage
        # The menu closes first (its own animation); from the page's first picture on,
        # its text stays whole: no present showed the page cleared and half drawn.
        first = next((i for i, (whole_text, _) in enumerate(seen) if whole_text), len(seen))
        page = seen[first:]
        drawn = [n for _, n in page]
        check(page and all(whole_text for whole_text, _ in page),
              f"fission: from the page's first picture on, every one shows its text whole "
              f"({[i for i, (t, _) in enumerate(page) if not t]} of {len(page)} do not)")
        top = sorted(drawn)[len(drawn) // 2] if drawn else 0
        thin = [n for n in drawn if n < top // 2]
        check(len(drawn) >= 10 and not thin,
              f"fission: none of {len(drawn)} pictures of the stage is half drawn (particle pixels "
              f"{thin} against a median of {top})")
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
        for part, test in (("presses", test_presses), ("fission", test_whole_fission_frames),
                           ("steps", test_step_buttons)):
            if part in PARTS:
                test(xs)
    print(f"{time.time() - t0:.1f} s; " + (f"{len(failures)} failed" if failures else "all passed"))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
