# SPDX-License-Identifier: GPL-2.0-or-later
"""The velmora program in a real window under a private X server: its command
line, the start-up failure without a display, the window and its first
picture, the title screen and the main menu as shown, idle CPU in the menu,
key-to-picture latency, the press sound of a menu move, and leaving by Esc or
by closing the window.

usage: test_window_velmora.py VELMORA WINDOW_PROBE"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xwin import (Display, XServer, bursts, cpu_seconds, raw_grab, read_samples,  # noqa: E402
                  tone_half_periods, write_png)

VELMORA = sys.argv[1]
OUT = os.environ.get("VELMORA_WINDOW_OUT", tempfile.mkdtemp(prefix="velmora-window-"))
VGA_LINES = ["ERROR.  I could not find a VGA screen.", "Program aborted."]
BACKGROUND = (170, 170, 255)  # index 0 after start-up
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def test_command_line():
    def run(*args):
        return subprocess.run([VELMORA, *args], capture_output=True, text=True, timeout=10,
                              env={k: v for k, v in os.environ.items() if k != "DISPLAY"})

    r = run("--help")
    check(r.returncode == 0 and r.stdout.startswith("usage: velmora"), "--help shows the usage, exit 0")
    r = run("--version")
    check(r.returncode == 0 and r.stdout.startswith("velmora "), f"--version: {r.stdout.strip()!r}")
    for option in ("--help", "--version"):
        with open("/dev/full", "w") as full:
            r = subprocess.run([VELMORA, option], stdout=full, stderr=subprocess.PIPE, text=True, timeout=10)
        check(r.returncode == 1 and "cannot write standard output" in r.stderr,
              f"{option} > /dev/full: exit 1 with a message ({r.returncode}, {r.stderr.strip()!r})")
    for args, why in ((("--bogus",), "unknown option '--bogus'"), (("--scale",), "--scale needs a number"),
                      (("--scale", "0"), "bad scale '0'"), (("--scale", "2x"), "bad scale '2x'"),
                      (("--scale=17",), "bad scale '17'"), (("extra",), "unknown option 'extra'"),
                      (("--scale", "2", "--scale=3"), "--scale is given more than once"),
                      (("--fullscreen", "--fullscreen"), "--fullscreen is given more than once"),
                      (("--open=",), "--open needs the name or menu digits of a page"),
                      (("--scale", "9" * 5000), "bad scale '" + "9" * 40 + "'... (5000 bytes)"),
                      (("--\x1b]0;x\x07",), "unknown option '--\\x1b]0;x\\x07'")):
        r = run(*args)
        lines = r.stderr.splitlines()
        check(r.returncode == 2 and lines[:2] == [f"velmora: {why}", lines[1] if len(lines) > 1 else ""]
              and len(lines) > 1 and lines[1].startswith("usage: velmora") and r.stdout == "",
              f"{' '.join(args)}: one-line error and the usage on stderr, exit 2 ({r.returncode})")


def test_no_display():
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
    r = subprocess.run([VELMORA], capture_output=True, text=True, timeout=20, env=env)
    check(r.returncode == 1 and r.stdout.splitlines() == VGA_LINES,
          f"no display: the two lines and exit 1 ({r.returncode}, {r.stdout!r})")


class Velmora:
    def __init__(self, xs, *args, **env):
        self.d = Display(xs.display)
        earlier = set(self.d.windows_named("VELMORA"))
        self.started = time.time()
        self.proc = subprocess.Popen([VELMORA, *args], env=xs.env(**env), stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE)
        self.window = self.d.find_window("VELMORA", exclude=earlier)
        self.appeared = time.time()
        if self.window is None:
            self.proc.kill()
            raise SystemExit("FAIL no window titled VELMORA appeared")
        self.x, self.y, self.w, self.h = self.d.geometry(self.window)
        self.scale = self.w // 640

    def pixel(self, sx, sy):
        return self.d.pixel(self.x + self.scale * sx, self.y + self.scale * sy)

    def snap(self, name):
        write_png(os.path.join(OUT, name + ".png"), self.d.grab(self.x, self.y, self.w, self.h))

    def wait_for_picture(self, test, timeout=5.0):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if test():
                return time.time()
            time.sleep(0.002)
        return None

    def finish(self, timeout=5.0):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            return None


def in_menu(v):
    # The main menu: its banner's yellow frame at the top, background below it.
    return v.pixel(3, 3) == (255, 255, 85) and v.pixel(320, 150) == BACKGROUND


def pointer_outside_cpu(xs, v, seconds=3.0, moves_per_second=60):
    """CPU of the program and of the X server, in % of a core, while the pointer
    sweeps to and fro in a strip of the screen below the window, as a hand moving
    the mouse beside it would: the program is idle, so both should stay near 0."""
    _, root_h = v.d.geometry(v.d.root)[2:]
    strip = v.y + v.h
    if root_h - strip < 4:
        raise SystemExit("FAIL the window covers the bottom of the screen: nowhere to move the pointer")
    y = (strip + root_h) // 2
    v.d.move(0, y)
    time.sleep(0.2)
    c0, s0, t0 = cpu_seconds(v.proc.pid), cpu_seconds(xs.proc.pid), time.time()
    for i in range(int(seconds * moves_per_second)):
        v.d.move(40 + (i * 37) % 1200, y + (i % 3) - 1)
        time.sleep(1.0 / moves_per_second)
    elapsed = time.time() - t0
    return ((cpu_seconds(v.proc.pid) - c0) / elapsed * 100, (cpu_seconds(xs.proc.pid) - s0) / elapsed * 100)


def test_start_menu_and_esc(xs):
    v = Velmora(xs)
    check((v.w, v.h) == (1280, 960), f"the window is 640 x 480 at scale 2: {v.w} x {v.h}")
    # The title screen's first picture: anything but the black of an empty window.
    shown = v.wait_for_picture(lambda: v.pixel(320, 240) != (0, 0, 0) or v.pixel(5, 5) != (0, 0, 0))
    check(shown is not None, "the title screen appears")
    start_ms = ((shown or time.time()) - v.started) * 1000
    print(f"measured: window after {(v.appeared - v.started) * 1000:.0f} ms, "
          f"first picture after {start_ms:.0f} ms")
    check(start_ms < 3000, f"the first picture within 3 s of the start: {start_ms:.0f} ms")
    time.sleep(0.5)
    v.snap("title")
    v.d.key("space")
    check(v.wait_for_picture(lambda: in_menu(v), 3.0) is not None, "Space ends the title screen: main menu")
    time.sleep(0.5)
    v.snap("menu")
    c0, t0 = cpu_seconds(v.proc.pid), time.time()
    time.sleep(5)
    idle = (cpu_seconds(v.proc.pid) - c0) / (time.time() - t0) * 100
    check(idle < 1.0, f"the idle main menu uses under 1 % of a core: {idle:.2f} %")
    program, server = pointer_outside_cpu(xs, v)
    check(program < 3.0 and server < 3.0,
          f"the pointer moving outside the window keeps it idle: {program:.2f} % of a core in the "
          f"program, {server:.2f} % in the X server (at most 3 % each)")
    # Key to picture: Down moves the highlight; the menu area changes.
    area = (v.x, v.y + v.scale * 240, v.w, v.scale * 230)
    before = raw_grab(v.d, *area)
    t0 = time.time()
    v.d.key("Down")
    changed = v.wait_for_picture(lambda: raw_grab(v.d, *area) != before, 2.0)
    latency = ((changed or time.time()) - t0) * 1000
    check(changed is not None and latency < 100, f"Down reaches the picture in {latency:.1f} ms")
    time.sleep(0.3)
    v.snap("menu-down")
    v.d.key("Escape")
    t0 = time.time()
    code = v.finish()
    check(code == 0, f"Esc in the main menu ends the program with exit 0 ({code}, "
                     f"{time.time() - t0:.2f} s)")
    check(v.proc.stdout.read() == b"", "nothing on standard output")
    print(f"measured: idle menu {idle:.2f} % of a core, pointer outside {program:.2f} + {server:.2f} %, "
          f"key to picture {latency:.1f} ms")


def test_close_anywhere(xs):
    # With a help box up its saved screen is held: under the sanitizers a buffer
    # left behind would turn exit 0 into a leak report.
    for stage in ("title", "menu", "help box"):
        v = Velmora(xs)
        time.sleep(0.8)
        if stage != "title":
            v.d.key("space")
            v.wait_for_picture(lambda: in_menu(v), 3.0)
        if stage == "help box":
            time.sleep(0.5)  # the menu flushes the keyboard once it is drawn
            v.d.key("F1")
            shown = v.wait_for_picture(lambda: v.pixel(120, 240) == (85, 85, 255), 3.0)
            check(shown is not None, "F1 in the main menu shows its help box")
        t0 = time.time()
        v.d.close_window(v.window)
        code = v.finish()
        check(code == 0 and time.time() - t0 < 1.0,
              f"closing the window in the {stage} exits 0 at once ({code}, {time.time() - t0:.2f} s)")


def test_scale_option(xs):
    v = Velmora(xs, "--scale", "1")
    check((v.w, v.h) == (640, 480), f"--scale 1 gives a 640 x 480 window: {v.w} x {v.h}")
    v.d.close_window(v.window)
    check(v.finish() == 0, "exit 0")


def test_menu_move_sound(xs):
    raw = os.path.join(OUT, "menu-move.raw")
    v = Velmora(xs, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=raw)
    time.sleep(0.8)
    v.d.key("space")
    v.wait_for_picture(lambda: in_menu(v), 3.0)
    time.sleep(3.5)  # past any sound of the title screen: the device closes in silence
    v.d.key("Down")
    time.sleep(0.5)
    v.d.key("Escape")
    check(v.finish() == 0, "exit 0")
    sounds = bursts(read_samples(raw), 44100)
    check(len(sounds) >= 1, f"the move sounded ({len(sounds)} sounds: the move's, and the Esc press's)")
    samples = sounds[0] if sounds else []
    high = tone_half_periods(samples, 44100, 1000)
    low = tone_half_periods(samples, 44100, 500)
    check(26 <= len(high) <= 34, f"a menu move plays about 15 ms of 1000 Hz: {len(high)} half periods")
    check(13 <= len(low) <= 19, f"then about 15 ms of 500 Hz: {len(low)} half periods")
    check(bool(high and low) and max(high) < min(low), "1000 Hz first, then 500 Hz")


def test_quick_click(xs):
    """A click whose release follows its press at once (a tap on a touchpad)
    still chooses the item: the press is held for the poll that asks."""
    v = Velmora(xs)
    time.sleep(0.8)
    v.d.key("space")
    check(v.wait_for_picture(lambda: in_menu(v), 3.0) is not None, "quick click: main menu")
    banner = (v.x, v.y, v.w, v.scale * 40)
    before = raw_grab(v.d, *banner)
    v.d.move(v.x + v.scale * 317, v.y + v.scale * 314)  # item 2, "2. ATOMS"
    time.sleep(0.2)
    v.d.button(1, True)
    v.d.button(1, False)
    changed = v.wait_for_picture(lambda: raw_grab(v.d, *banner) != before, 3.0)
    check(changed is not None, "a press and release sent back to back open the ATOMS menu")
    v.d.close_window(v.window)
    check(v.finish() == 0, "exit 0")


def main():
    test_command_line()
    test_no_display()
    with XServer() as xs:
        for test in (test_start_menu_and_esc, test_close_anywhere, test_scale_option, test_menu_move_sound,
                     test_quick_click):
            test(xs)
    print(f"screenshots in {OUT}")
    print(f"{len(failures)} failed" if failures else "all passed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
