# SPDX-License-Identifier: GPL-2.0-or-later
"""Walking one path through the program twice: in velmora-script, which writes a
snapshot and a dump at every step, and in the real window, which is driven with
XTest and read back with XGetImage until it shows each snapshot. Relies on xwin.py
for the X side and on tests/scenarios/scenario.py for scripts and PNG decoding."""
import collections
import json
import os
import select
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "scenarios"))
from scenario import Script, decode_png  # noqa: E402
from xwin import Display, raw_grab, write_png  # noqa: E402

W, H = 640, 480
# The arrow the window draws over the picture: 11 x 19 from its hot spot, in
# black and white. Snapshots never hold it.
CURSOR_W, CURSOR_H = 11, 19
CURSOR_COLOURS = {(0, 0, 0), (255, 255, 255)}
# Script key names as X keysyms.
KEYSYMS = {"Space": "space", "Enter": "Return", "Esc": "Escape"}


def script_path(velmora):
    """velmora-script beside the velmora binary (or where VELMORA_SCRIPT says)."""
    return os.environ.get("VELMORA_SCRIPT") or os.path.join(os.path.dirname(velmora), "velmora-script")


class Step:
    """One input and the screen it leads to: ("key", K), ("click", X, Y), or ("hold", X,
    Y, MS): the button held MS milliseconds in the window, one click in the script;
    ("repeat", X, Y, MS): held as long in both (MS / 10 polls of the script);
    ("lines", LINE, ...): script lines for velmora-script, the window's input the test's own.
    With compare=False the screen is not compared (it animates)."""

    def __init__(self, name, *action, compare=True):
        self.name, self.action, self.compare = name, action, compare


def headless(exe, steps, out, seed=1):
    """Runs the steps in velmora-script; {name: (snapshot, dump)} of every step."""
    s = Script()
    for step in steps:
        kind = step.action[0]
        if kind == "key":
            s.key(step.action[1])
        elif kind in ("click", "hold"):
            s.click(step.action[1], step.action[2])
        elif kind == "lines":
            s.raw(*step.action[1:])
        elif kind == "repeat":
            # 10 ms a poll while the button is down: as long as the window holds it.
            s.mouse(step.action[1], step.action[2], 1).polls(step.action[3] // 10)
            s.mouse(step.action[1], step.action[2], 0)
        s.polls(2).snap(step.name).dump(step.name)
    os.makedirs(out, exist_ok=True)
    path = os.path.join(out, "path.txt")
    with open(path, "w") as f:
        f.write(s.text())
    r = subprocess.run([exe, "--out", out, "--seed", str(seed), path], stdin=subprocess.DEVNULL,
                       capture_output=True, timeout=120)
    found = {}
    for step in steps:
        if not os.path.exists(os.path.join(out, step.name + ".png")):
            raise SystemExit(f"FAIL velmora-script wrote no snapshot {step.name} (exit {r.returncode}, "
                             f"{r.stderr.decode(errors='replace')[-200:]!r})")
        with open(os.path.join(out, step.name + ".png"), "rb") as f:
            snap = decode_png(f.read())
        with open(os.path.join(out, step.name + ".json")) as f:
            found[step.name] = (snap, json.load(f))
    return found


def expected_planes(snap):
    """The snapshot's rows as (R, G, B) byte planes through its own palette."""
    tables = []
    for channel in range(3):
        table = bytearray(256)
        for i, rgb in enumerate(snap.palette):
            table[i] = rgb[channel]
        tables.append(bytes(table))
    return [tuple(snap.row(y).translate(t) for t in tables) for y in range(H)]


class Window:
    """The velmora program in its window, started with the pointer parked outside
    it, so the mouse driver keeps its own position until a click moves it. While
    the pointer is outside, the window draws no arrow."""

    def __init__(self, xs, velmora, *args, **env):
        self.d = Display(xs.display)
        root_x, root_y, root_w, root_h = self.d.geometry(self.d.root)
        self.park = (root_w - 1, root_h - 1)
        self.d.move(*self.park)
        self.pointer_inside = False
        earlier = set(self.d.windows_named("VELMORA"))
        self.started = time.time()
        self.env = xs.env(**env)
        self.proc = subprocess.Popen([velmora, *args], env=self.env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.PIPE)
        self.window = self.d.find_window("VELMORA", timeout=20.0, exclude=earlier)
        if self.window is None:
            self.proc.kill()
            raise RuntimeError("no window titled VELMORA appeared")
        # A window manager frames the window a moment after it shows, and the
        # program may then make it smaller to fit: wait for the size to stay.
        geometry, since = self.d.geometry(self.window), time.time()
        while time.time() - since < 0.15 and time.time() - self.started < 5:
            time.sleep(0.01)
            now = self.d.geometry(self.window)
            if now != geometry:
                geometry, since = now, time.time()
        self.x, self.y, self.w, self.h = geometry
        self.scale = max(1, self.w // W)
        px, py = self.park
        if self.x <= px < self.x + self.w and self.y <= py < self.y + self.h:
            raise RuntimeError("the window covers the whole desktop: no place to park the pointer")

    def screen(self):
        """(planes, blocks_ok): the picture as 480 rows of (R, G, B) byte planes with the
        scale undone, and whether every screen pixel's scale x scale block is one colour."""
        s = self.scale
        raw = raw_grab(self.d, self.x, self.y, W * s, H * s)
        stride = len(raw) // (H * s)
        planes, blocks_ok = [], True
        for y in range(H):
            first = None
            for k in range(s):
                line = raw[(y * s + k) * stride:(y * s + k) * stride + 4 * W * s]
                rgb = (line[2::4], line[1::4], line[0::4])
                if first is None:
                    first = rgb
                    for plane in rgb:
                        for dx in range(1, s):
                            blocks_ok = blocks_ok and plane[dx::s] == plane[0::s]
                elif rgb != first:
                    blocks_ok = False
            planes.append(tuple(plane[0::s] for plane in first))
        return planes, blocks_ok

    def wait_for_title(self, timeout=20.0):
        """The first picture that is not the empty window's black (the title screen),
        or None."""
        deadline = time.time() + timeout
        while time.time() < deadline and self.proc.poll() is None:
            planes, _ = self.screen()
            if any(any(plane.strip(b"\0") for plane in row) for row in planes[::8]):
                return planes
            time.sleep(0.01)
        return None

    def point_at(self, sx, sy):
        """Moves the pointer to screen pixel (sx, sy) and waits until the arrow is drawn there."""
        s = self.scale
        self.d.move(self.x + s * sx + s // 2, self.y + s * sy + s // 2)
        self.pointer_inside = True
        area = (self.x + s * max(0, sx - 2), self.y + s * max(0, sy - 2), s * 14, s * 22)
        before, deadline = None, time.time() + 10
        while time.time() < deadline:
            time.sleep(0.02)
            now = raw_grab(self.d, *area)
            if now == before:
                return
            before = now

    def hold(self, sx, sy, ms):
        """A click at screen pixel (sx, sy) with the button held ms milliseconds, as
        xdotool gives it (ms 0: press and release in one go, as a tap)."""
        self.point_at(sx, sy)
        args = ["click", "1"] if ms == 0 else ["mousedown", "1", "sleep", f"{ms / 1000:.3f}", "mouseup", "1"]
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def click(self, sx, sy):
        """Presses the left button at screen pixel (sx, sy), holds it until the picture
        around that point changes (the press has been seen), and lets go at once: the
        menus take a button still held in the next menu as a new choice. Only a
        small area is watched, so the release follows the press within milliseconds
        even on a busy machine."""
        s = self.scale
        area = (self.x + s * max(0, sx - 30), self.y + s * max(0, sy - 20), s * 60, s * 40)
        self.d.move(self.x + s * sx + s // 2, self.y + s * sy + s // 2)
        self.pointer_inside = True
        before, deadline = None, time.time() + 10
        while time.time() < deadline:  # until the arrow has been drawn at its new place
            time.sleep(0.02)
            now = raw_grab(self.d, *area)
            if now == before:
                break
            before = now
        self.d.button(1, True)
        deadline = time.time() + 10
        while time.time() < deadline and raw_grab(self.d, *area) == before:
            time.sleep(0.001)
        self.d.button(1, False)

    def act(self, step):
        kind = step.action[0]
        if kind == "key":
            self.d.key(KEYSYMS.get(step.action[1], step.action[1]))
        elif kind == "click":
            self.click(step.action[1], step.action[2])
        elif kind in ("hold", "repeat"):
            self.hold(*step.action[1:4])

    def exit_code(self, timeout):
        """(exit code or None, seconds waited): waits on a pidfd, so the moment of the
        exit is seen at once and not at the next turn of a sleeping poll."""
        t0 = time.monotonic()
        try:
            fd = os.pidfd_open(self.proc.pid)
        except (AttributeError, OSError):
            fd = None
        if fd is not None:
            ready, _, _ = select.select([fd], [], [], timeout)
            waited = time.monotonic() - t0
            os.close(fd)
            code = self.proc.wait(1) if ready else None
        else:
            code = None
            while code is None and time.monotonic() - t0 < timeout:
                code = self.proc.poll()
                time.sleep(0.0005)
            waited = time.monotonic() - t0
        if code is None:
            self.proc.kill()
            self.proc.wait()
        return code, waited

    def stop(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


def menu_item(i, n):
    """The middle of item i of an n-item menu, in screen pixels."""
    return 300, 479 - (n + 1 - i) * 45 + 15


def cursor_box(dump):
    """The arrow's box (x0, y0, x1, y1), exclusive ends, where the dump says it is
    shown, else None."""
    if not dump.get("mouse_visible"):
        return None
    mx, my = dump["mouse_x"], dump["mouse_y"]
    return (mx, my, min(W, mx + CURSOR_W), min(H, my + CURSOR_H))


def differences(planes, expected, box):
    """(differences, arrow): the screen pixels where the window does not show the
    snapshot, [(x, y, got, want)], and how many pixels of the arrow were seen.
    The cursor's box is compared around: there a pixel may be the snapshot's
    colour or the arrow's black or white."""
    found, arrow = [], 0
    for y in range(H):
        if planes[y] == expected[y]:
            continue
        got, want = planes[y], expected[y]
        for x in range(W):
            g = (got[0][x], got[1][x], got[2][x])
            e = (want[0][x], want[1][x], want[2][x])
            if g == e:
                continue
            if box and box[0] <= x < box[2] and box[1] <= y < box[3] and g in CURSOR_COLOURS:
                arrow += 1
                continue
            found.append((x, y, g, e))
    return found, arrow


def arrow_can_show(expected, box):
    """Whether the arrow would change any pixel of the box (not on plain black or white)."""
    if box is None:
        return False
    for y in range(box[1], box[3]):
        for x in range(box[0], box[2]):
            if (expected[y][0][x], expected[y][1][x], expected[y][2][x]) not in CURSOR_COLOURS:
                return True
    return False


Match = collections.namedtuple("Match", "diff arrow need_arrow blocks_ok planes")


def wait_for_snapshot(win, snap, dump, timeout=15.0):
    """Grabs the window until it shows the snapshot, with the arrow drawn where the
    dump puts the driver's pointer when the pointer is over the window (the window
    hides it while it draws, so a picture without it is not yet the one a user is
    left with), and with no arrow at all while the pointer is elsewhere.
    Returns the Match of the last grab."""
    expected = expected_planes(snap)
    box = cursor_box(dump) if win.pointer_inside else None
    need_arrow = arrow_can_show(expected, box)
    deadline = time.time() + timeout
    while True:
        planes, blocks_ok = win.screen()
        diff, arrow = differences(planes, expected, box)
        done = not diff and blocks_ok and (arrow > 0 or not need_arrow)
        if done or time.time() > deadline or win.proc.poll() is not None:
            return Match(diff, arrow, need_arrow, blocks_ok, planes)
        time.sleep(0.01)


def save_planes(path, planes):
    write_png(path, [list(zip(*row)) for row in planes])
