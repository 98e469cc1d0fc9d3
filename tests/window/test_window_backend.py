# SPDX-License-Identifier: GPL-2.0-or-later
"""The window backend end to end under a private X server, driven through
window_probe (the backend without the courseware): the window and its
picture, key codes as the program reads them, the mouse mapping, closing the
window from a wait, idle CPU, key-to-picture latency, an X error met only at
the end, and the speaker's samples on the disk audio driver.

usage: test_window_backend.py VELMORA WINDOW_PROBE"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xwin import (Display, LineReader, XServer, bursts, cpu_seconds, read_samples,  # noqa: E402
                  tone_half_periods, write_png)

PROBE = sys.argv[2]
OUT = os.environ.get("VELMORA_WINDOW_OUT", tempfile.mkdtemp(prefix="velmora-window-"))
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


class Probe:
    def __init__(self, xs, **env):
        self.d = Display(xs.display)
        earlier = set(self.d.windows_named("VELMORA"))
        self.started = time.time()
        self.proc = subprocess.Popen([PROBE], env=xs.env(**env), stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE)
        self.out = LineReader(self.proc)
        self.window = self.d.find_window("VELMORA", exclude=earlier)
        if self.window is None:
            raise SystemExit("FAIL no window titled VELMORA appeared")
        self.first_paint = self.out.wait_for(lambda l: l.startswith("paint"))
        self.first_paint_time = time.time()
        self.x, self.y, self.w, self.h = self.d.geometry(self.window)

    def screen_pixel(self, sx, sy):
        """The colour the window shows for screen pixel (sx, sy) at scale 2."""
        return self.d.pixel(self.x + 2 * sx, self.y + 2 * sy)

    def keys(self, timeout=0.5):
        """Every key code read until the probe has been quiet for a while."""
        codes = []
        while True:
            line = self.out.wait_for(lambda l: l.startswith("key "), timeout)
            if line is None:
                return codes
            codes.append(int(line.split()[1]))

    def close(self):
        self.d.close_window(self.window)
        try:
            return self.proc.wait(5)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            return None


def test_picture_and_cursor(xs):
    p = Probe(xs)
    print(f"measured: first picture {(p.first_paint_time - p.started) * 1000:.0f} ms after start")
    check((p.w, p.h) == (1280, 960), f"a 1280 x 1024 desktop gets scale 2: window {p.w} x {p.h}")
    write_png(os.path.join(OUT, "probe.png"), p.d.grab(p.x, p.y, p.w, p.h))
    # The left band shows the default palette, index = y * 16 / 480.
    expected = {0: (0, 0, 0), 1: (0, 0, 170), 6: (170, 85, 0), 7: (170, 170, 170),
                8: (85, 85, 85), 14: (255, 255, 85), 15: (255, 255, 255)}
    for index, rgb in expected.items():
        got = p.screen_pixel(10, index * 30 + 15)
        check(got == rgb, f"palette index {index} shows {rgb}: {got}")
    check(p.screen_pixel(600, 20) == (0, 0, 170), "the rest is painted in shade 1")
    # Both window pixels of one screen pixel are the same (nearest neighbour).
    check(p.d.pixel(p.x + 2 * 64, p.y + 101) == p.d.pixel(p.x + 2 * 64 + 1, p.y + 100),
          "a screen pixel covers 2 x 2 window pixels")
    # The driver's arrow at its reset position (320, 240): tip black, inside white.
    check(p.screen_pixel(320, 240) == (0, 0, 0), "cursor tip at the pointer position")
    check(p.screen_pixel(321, 245) == (255, 255, 255), "cursor filled white")
    check(p.screen_pixel(319, 240) == (0, 0, 170), "nothing left of the tip")
    check(p.close() == 0, "closing the window ends with exit 0")


def test_keys(xs):
    p = Probe(xs)
    table = [
        (("a",), [97]), (("a", "Shift_L"), [65]), (("5",), [53]), (("space",), [32]),
        (("Return",), [13]), (("KP_Enter",), [13]), (("Escape",), [27]),
        (("BackSpace",), [8]), (("Tab",), [9]), (("s", "Control_L"), [19]),
        (("F1",), [0, 59]), (("F10",), [0, 68]), (("Up",), [0, 72]), (("Down",), [0, 80]),
        (("Left",), [0, 75]), (("Right",), [0, 77]), (("Prior",), [0, 73]), (("Next",), [0, 81]),
        (("Home",), [0, 71]), (("End",), [0, 79]), (("Insert",), [0, 82]), (("Delete",), [0, 83]),
        (("KP_Up",), [0, 72]), (("KP_Next",), [0, 81]),
        (("F11",), []), (("Return", "Alt_L"), []),
    ]
    for (key, *mods), codes in table:
        p.d.key(key, *mods)
        got = p.keys(0.3)
        check(got == codes, f"{'+'.join(mods + [key])} reads {codes}: {got}")
    # F11 and Alt+Enter belong to the window (full screen needs a window
    # manager to show, which the bare server has not): toggled twice more,
    # they still put nothing in the buffer and the window stays live.
    p.d.key("F11")
    p.d.key("Return", "Alt_L")
    p.d.key("x")
    check(p.keys(0.3) == [120], "the toggles put nothing in the keyboard buffer")
    # NumLock on: the keypad types its digits.
    p.d.key("Num_Lock")
    p.d.key("KP_8")
    p.d.key("KP_2")
    check(p.keys(0.3) == [56, 50], "with NumLock the keypad types 8 and 2")
    p.d.key("Num_Lock")
    check(p.close() == 0, "exit 0")


def test_mouse(xs):
    p = Probe(xs)
    p.d.move(p.x + 2 * 100 + 1, p.y + 2 * 50 + 1)
    line = p.out.wait_for(lambda l: l == "mouse 100 50 0", 1.0)
    check(line is not None, "the pointer maps through the scale to (100, 50)")
    time.sleep(0.05)  # a click within 10 ms of the window taking focus is dropped by SDL
    for button, mask in ((1, 1), (3, 2), (2, 4)):
        p.d.button(button, True)
        pressed = p.out.wait_for(lambda l: l == f"mouse 100 50 {mask}", 1.0)
        p.d.button(button, False)
        released = p.out.wait_for(lambda l: l == "mouse 100 50 0", 1.0)
        check(pressed is not None and released is not None, f"X button {button} is mask {mask}")
    p.d.key("m")  # the driver sets the position to (100, 100)
    p.out.wait_for(lambda l: l.startswith("paint"), 1.0)
    time.sleep(0.1)
    px, py = p.d.pointer()
    check(abs(px - (p.x + 200)) <= 1 and abs(py - (p.y + 200)) <= 1,
          f"set position moves the system pointer to screen (100, 100): root {px},{py}")
    # The cursor follows the driver, drawn at presentation only.
    check(p.screen_pixel(100, 100) == (0, 0, 0), "the arrow is drawn where the driver says")
    # A finger's tap is one click at its point; a finger resting 0.6 s is F1.
    p.out.drain()
    p.d.key("t")
    tap = p.out.wait_for(lambda l: l == "mouse 160 120 1", 1.0)
    up = p.out.wait_for(lambda l: l == "mouse 160 120 0", 1.0)
    check(tap is not None and up is not None, "a tap at a quarter of the window clicks (160, 120) once")
    p.d.key("h")
    codes = p.keys(1.5)
    check(codes[-2:] == [0, 59], f"a finger resting 700 ms types F1: keys {codes}")
    check(p.close() == 0, "exit 0")


def test_close_during_delay_and_idle_cost(xs):
    p = Probe(xs)
    time.sleep(0.5)
    c0, t0 = cpu_seconds(p.proc.pid), time.time()
    time.sleep(5)
    idle = (cpu_seconds(p.proc.pid) - c0) / (time.time() - t0) * 100
    check(idle < 1.0, f"idle polling uses under 1 % of a core: {idle:.2f} %")
    # Key to picture: the shade area changes colour within a frame or two.
    before = p.screen_pixel(600, 20)
    t0 = time.time()
    p.d.key("k")
    while p.screen_pixel(600, 20) == before and time.time() - t0 < 2:
        pass
    latency = (time.time() - t0) * 1000
    check(latency < 50, f"a key reaches the picture in {latency:.1f} ms")
    # A long Delay keeps the window live: closing it ends the program at once.
    p.d.key("w")
    time.sleep(0.3)
    t0 = time.time()
    code = p.close()
    check(code == 0 and time.time() - t0 < 1.0,
          f"closing during a 2 s delay exits 0 at once: {code} after {time.time() - t0:.2f} s")
    print(f"measured: idle {idle:.2f} % of a core, key to picture {latency:.1f} ms")


def test_pace_and_close_during_frames(xs):
    p = Probe(xs)
    t0 = time.time()
    p.d.key("p")  # 30 frames at 60 Hz: half a second
    done = p.out.wait_for(lambda l: l == "paced", 3.0)
    took = time.time() - t0
    check(done is not None and 0.4 < took < 0.8, f"30 frames at 60 Hz take about 0.5 s: {took:.2f} s")
    p.d.key("p")
    time.sleep(0.1)
    check(p.close() == 0, "closing during an animation exits 0")


def test_x_error_read_at_the_end(xs):
    """An X error the X library meets only at the program's end, after the
    window library's shutdown (as a wake-up refused on the window library's
    second connection is): the close still exits 0, with no X error printed
    (the X library's own handler prints "X Error of failed request" and exits 1)."""
    p = Probe(xs)
    p.d.key("x")
    sent = p.out.wait_for(lambda l: l == "refused message sent", 2.0)
    code = p.close()
    errors = p.proc.stderr.read().decode(errors="replace")
    check(sent is not None and code == 0 and "x error" not in errors.lower(),
          f"an X error read after the shutdown: exit {code}, standard error {errors.strip()[:200]!r}")


def test_sound_on_disk(xs):
    raw = os.path.join(OUT, "speaker.raw")
    p = Probe(xs, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=raw)
    p.d.key("b")
    p.out.wait_for(lambda l: l.startswith("paint 2"), 2.0)
    time.sleep(0.3)
    check(p.close() == 0, "exit 0")
    sounds = bursts(read_samples(raw), 44100)
    check(len(sounds) == 1, f"one press sound: {len(sounds)}")
    samples = sounds[0] if sounds else []
    high = tone_half_periods(samples, 44100, 1000)
    low = tone_half_periods(samples, 44100, 500)
    check(len(samples) > 0 and max(abs(s) for s in samples) < 16000, "a moderate volume")
    check(26 <= len(high) <= 34, f"about 15 ms of 1000 Hz: {len(high)} half periods")
    check(13 <= len(low) <= 19, f"then about 15 ms of 500 Hz: {len(low)} half periods")
    check(bool(high and low) and max(high) < min(low), "1000 Hz first, then 500 Hz")
    first = next((s for s in samples if s != 0), 0)
    check(0 < abs(first) < 1000, f"the tone fades in: first sample {first}")


def test_no_display():
    env = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"):
        env.pop(name, None)
    run = subprocess.run([PROBE], env=env, capture_output=True, text=True, timeout=20)
    check(run.returncode == 1 and run.stdout.startswith("no screen"),
          f"without a display the screen does not open: {run.returncode} {run.stdout!r}")


def main():
    test_no_display()
    with XServer() as xs:
        for test in (test_picture_and_cursor, test_keys, test_mouse, test_close_during_delay_and_idle_cost,
                     test_pace_and_close_during_frames, test_x_error_read_at_the_end,
                     test_sound_on_disk):
            test(xs)
    print(f"screenshots and samples in {OUT}")
    print(f"{len(failures)} failed" if failures else "all passed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
