# SPDX-License-Identifier: GPL-2.0-or-later
"""The window's presentation under a private X server: every display depth a
window may meet (24, 16 and 15 bits, with and without shared-memory images)
shows the picture and survives full redraws; on a 3840 x 2160 desktop the
fission fly-in and the cloud sweep reach the screen frame by frame at scales 1
to 4 and in full screen, and go on doing so after the X server stalls.

The pictures (depths and borders) measure no time and may run beside other
tests; the frames count what reaches the screen in a second and run alone.

usage: test_window_present.py VELMORA WINDOW_PROBE [pictures|frames]"""
import os
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_paths import Step, headless, script_path  # noqa: E402
from xwin import Display, XServer, raw_grab, skip  # noqa: E402

VELMORA = sys.argv[1]
PARTS = sys.argv[3:] or ["pictures", "frames"]
OUT = os.environ.get("VELMORA_WINDOW_OUT", tempfile.mkdtemp(prefix="velmora-window-"))
SANITIZED = os.environ.get("VELMORA_SANITIZED", "0") in ("1", "ON", "TRUE", "true")
W, H = 640, 480
failures = []

# What must move on the screen, in screen pixels (x0, y0, x1, y1): the band the
# neutron flies along (x 40 to 245, 19 pixels high at y 281), and the sweep's
# status line, whose count of columns goes up with every column shaded.
FLY_IN = (30, 281, 270, 300)
SWEEP = (220, 340, 420, 362)
# At 60 presents a second about 55 of the fly-in's 205 steps can be shown in its
# second, and 40 or more of a sweep's columns; a sampler that misses some still
# sees far more than this, while a window that skips frames sees one or two.
MIN_FLY_IN, MIN_SWEEP = 15, 10


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


class Program:
    """velmora in its window, with the picture's place (the letterbox) worked out."""

    def __init__(self, xs, *args):
        self.d = Display(xs.display)
        earlier = set(self.d.windows_named("VELMORA"))
        self.proc = subprocess.Popen([VELMORA, *args], env=xs.env(), stdout=subprocess.DEVNULL,
                                     stderr=subprocess.PIPE)
        self.window = self.d.find_window("VELMORA", timeout=20, exclude=earlier)
        if self.window is None:
            self.proc.kill()
            raise SystemExit("FAIL no window titled VELMORA appeared")
        self.placed()

    def placed(self, quiet=0.2, timeout=3.0):
        """Waits until the window's place and size have held for `quiet` seconds (a
        window manager may make it smaller once its frame is known), then places."""
        last, since, deadline = None, time.time(), time.time() + timeout
        while time.time() < deadline:
            now = self.d.geometry(self.window)
            if now != last:
                last, since = now, time.time()
            elif time.time() - since >= quiet:
                break
            time.sleep(0.02)
        self.place()

    def place(self):
        x, y, w, h = self.d.geometry(self.window)
        self.scale = max(1, min(w // W, h // H))
        self.x, self.y = x + (w - W * self.scale) // 2, y + (h - H * self.scale) // 2

    def area(self, box):
        x0, y0, x1, y1 = box
        s = self.scale
        return raw_grab(self.d, self.x + s * x0, self.y + s * y0, s * (x1 - x0), s * (y1 - y0))

    def settle(self, quiet=0.15, timeout=10.0):
        """Waits until the whole picture has not changed for `quiet` seconds."""
        last, since, deadline = None, time.time(), time.time() + timeout
        while time.time() < deadline:
            now = self.area((0, 0, W, H))
            if now != last:
                last, since = now, time.time()
            elif time.time() - since >= quiet:
                return True
            time.sleep(0.02)
        return False

    def keys(self, *names):
        for name in names:
            self.d.key(name)
            self.settle()

    def distinct(self, box, seconds, stall=None):
        """How many different pictures of the box are seen in the seconds after now;
        with stall=(xserver, ms), the X server is stopped that long first."""
        if stall is not None:
            server, ms = stall
            os.kill(server.pid, signal.SIGSTOP)
            time.sleep(ms / 1000)
            os.kill(server.pid, signal.SIGCONT)
        seen, deadline = set(), time.time() + seconds
        while time.time() < deadline:
            seen.add(self.area(box))
        return len(seen)

    def close(self):
        self.d.close_window(self.window)
        try:
            code = self.proc.wait(5)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            code = None
        err = self.proc.stderr.read().decode(errors="replace")
        self.d.close()
        return code, err


def mismatches(p, shot, arrows=()):
    """How many sampled pixels of the picture differ from the snapshot (at the
    depth's bits); the arrow's boxes (hot spots in screen pixels) are left out."""
    snap, dump = shot
    bits, bad = p.d.grab_any_depth(p.x, p.y, 1, 1)[1], 0
    boxes = [(dump["mouse_x"], dump["mouse_y"]), *arrows]
    for sy in range(0, H, 6):
        for sx in range(0, W, 6):
            if any(mx <= sx < mx + 11 and my <= sy < my + 19 for mx, my in boxes):
                continue  # the arrow, where the pointer is
            want = snap.palette[snap.px(sx, sy)]
            got = p.d.grab_any_depth(p.x + p.scale * sx, p.y + p.scale * sy, 1, 1)[0][0][0]
            if tuple((c >> (8 - b)) << (8 - b) for c, b in zip(want, bits)) != got:
                bad += 1
    return bad


def grey_borders(p):
    """The window's borders around the picture that are not all black."""
    wx, wy, ww, wh = p.d.geometry(p.window)
    pw, ph = W * p.scale, H * p.scale
    strips = {"top": (wx, wy, ww, p.y - wy), "bottom": (wx, p.y + ph, ww, wy + wh - p.y - ph),
              "left": (wx, p.y, p.x - wx, ph), "right": (p.x + pw, p.y, wx + ww - p.x - pw, ph)}
    return [name for name, (x, y, w, h) in strips.items() if w > 0 and h > 0 and not p.d.black(x, y, w, h)]


def picture_and_borders(p, shot, label):
    """The picture as velmora-script draws it and black all round, after the
    pointer has been put over the picture where its arrow is left out."""
    p.settle()
    p.place()
    p.d.move(p.x + p.scale * 600, p.y + p.scale * 440)
    p.settle()
    bad, grey = mismatches(p, shot, [(600, 440)]), grey_borders(p)
    check(bad == 0 and not grey, f"{label}: the picture ({bad} sampled pixels differ) and black borders"
                                 + (f" (not black: {', '.join(grey)})" if grey else ""))


def test_depths(shot):
    """Start (a whole redraw), the main menu's picture, full screen and back (two
    more), and a clean exit, at every depth: a 16-bit surface has half the bytes a
    row of a 32-bit one has."""
    for depth in (24, 16, 15):
        for shm in (True, False):
            label = f"depth {depth}, {'with' if shm else 'without'} MIT-SHM"
            try:
                xs = XServer(depth=depth, shm=shm)
            except SystemExit:
                check(depth == 15, f"{label}: an X server starts")
                continue
            with xs:
                xs.window_manager()  # full screen is the window manager's to grant
                p = Program(xs)
                p.keys("space")
                bits = p.d.grab_any_depth(p.x, p.y, 1, 1)[1]
                bad = mismatches(p, shot)
                check(bad == 0, f"{label} ({'/'.join(map(str, bits))} bits): the main menu as velmora-script "
                                f"draws it ({bad} of the sampled pixels differ)")
                p.keys("F11")
                picture_and_borders(p, shot, f"{label}, full screen")
                p.keys("F11")
                code, err = p.close()
                check(code == 0, f"{label}: full screen and back, then closed: exit {code} {err.strip()[-300:]}")


def test_borders(shot):
    """The borders the X server paints and the picture the window draws, after
    every change that shows more of the window than the picture: full screen
    from each scale, a part of it covered and shown again, back to the window,
    and the window made larger than its picture."""
    with XServer("3840x2160") as xs:
        xs.window_manager()
        for scale in (1, 2, 3, 4):
            label = f"scale {scale}"
            p = Program(xs, "--scale", str(scale))
            try:
                p.keys("space")
                p.keys("F11")
                picture_and_borders(p, shot, f"{label}, full screen")
                # Over the top left border and into the picture: the server paints
                # one, the window the other.
                cover = p.d.cover(p.window, 0, 0, p.x + 300, p.y + 200)
                p.settle()
                p.d.destroy_window(cover)
                picture_and_borders(p, shot, f"{label}, full screen, part of it covered and shown again")
                p.keys("F11")
                picture_and_borders(p, shot, f"{label}, back to the window")
                p.d.resize(p.window, W * scale + 300, H * scale + 150)
                picture_and_borders(p, shot, f"{label}, the window made larger")
            finally:
                code, err = p.close()
                check(code == 0, f"{label}: closed with exit {code} {err.strip()[-200:]}")


def fission_and_sweep(xs, label, *args, stall_ms=None):
    p = Program(xs, *args)
    stall = None if stall_ms is None else (xs.proc, stall_ms)
    try:
        p.keys("space", "3", "4")  # NUCLEUS, REACTORS
        p.place()  # a window going full screen takes its size a moment after it shows
        p.d.key("2")  # the first fission page: its text, then the fly-in
        time.sleep(0.15)
        n = p.distinct(FLY_IN, 1.3, stall)
        check(n >= MIN_FLY_IN, f"{label}: the fly-in shows {n} different pictures (at least {MIN_FLY_IN})")
        p.settle(quiet=0.4)  # the drop frames come 4 a second: wait for the last
        # Out to the main menu, then ATOMS, HYDROGEN ATOMS, the clouds and their explorer.
        p.keys("Escape", "Escape", "Escape", "2", "2", "5")
        p.d.key("Return")
        n = p.distinct(SWEEP, 1.3, stall)
        check(n >= MIN_SWEEP, f"{label}: the cloud sweep shows {n} different pictures (at least {MIN_SWEEP})")
    finally:
        code, err = p.close()
        check(code == 0, f"{label}: closed with exit {code} {err.strip()[-200:]}")


def test_frames():
    with XServer("3840x2160") as xs:
        xs.window_manager()  # full screen is the window manager's to grant
        # The stalls come at the start of each animation of their run.
        stalls = {2: 40, 3: 200}
        for scale in (1, 2, 3, 4):
            label = f"scale {scale}" + (f" after a {stalls[scale]} ms stall of the X server" if scale in stalls else "")
            fission_and_sweep(xs, label, "--scale", str(scale), stall_ms=stalls.get(scale))
        fission_and_sweep(xs, "full screen on 3840 x 2160", "--fullscreen")


def main():
    if not os.path.exists(script_path(VELMORA)):
        skip("velmora-script is not built beside velmora")
    t0 = time.time()
    if "pictures" in PARTS:
        shots = headless(script_path(VELMORA), [Step("main", "key", "Space")], os.path.join(OUT, "depths"))
        test_depths(shots["main"])
        test_borders(shots["main"])
    # Frame counts are timing: a sanitized build draws too slowly to be judged.
    if "frames" in PARTS and not SANITIZED:
        test_frames()
    print(f"{time.time() - t0:.1f} s; {len(failures)} failed" if failures else f"{time.time() - t0:.1f} s; all passed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
