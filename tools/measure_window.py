#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Measures the real window under a private virtual X server (Xvfb): CPU use
while the program idles in the main menu, in a topic page, in the Wien's law
explorer and in the cloud explorer after its sweep; the time from the start of
the process to its first picture; peak memory; and the time from a key press
to the changed picture. Uses the window tests' X client (tests/window/xwin.py).

usage: tools/measure_window.py [VELMORA] [--idle SECONDS] [--presses N] [--env NAME=VALUE]
                              [--snap DIR]
VELMORA defaults to build/velmora. Exit 0 when every figure meets its target,
1 when one misses, 77 when no X server can be had."""
import argparse
import os
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "window"))
from xwin import Display, XServer, cpu_seconds, raw_grab, write_png  # noqa: E402

FRAME_MS = 1000 / 60
TARGETS = {"idle_cpu_percent": 1.0, "first_picture_ms": 100.0, "peak_memory_mb": 40.0,
           "key_to_picture_ms": FRAME_MS}

# Keys from the main menu to each screen (digits choose menu items), and how
# long the screen may take to settle before the idle measurement.
SCREENS = [
    ("main menu", [], 0.5),
    ("topic page (STEFAN'S LAW)", ["1", "1", "1", "2"], 0.5),
    ("Wien's law explorer", ["1", "1", "1", "1", "Return"], 0.5),
    ("cloud explorer after DONE", ["2", "2", "5", "Return"], 3.0),  # 26 columns at 40 a second
]


class Window:
    """The velmora program in its window, its start-up timed."""

    def __init__(self, xs, velmora, env):
        self.started = time.monotonic()
        self.proc = subprocess.Popen([velmora], env=xs.env(**env), stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        self.d = Display(xs.display)
        self.window = self.d.find_window("VELMORA")
        if self.window is None:
            self.proc.kill()
            raise SystemExit("no window titled VELMORA appeared")
        self.x, self.y, self.w, self.h = self.d.geometry(self.window)
        self.scale = max(self.w // 640, 1)
        # The title screen's first picture: anything but an empty window's black.
        shown = self.wait(lambda: self.pixel(320, 240) != (0, 0, 0), 5.0)
        self.first_picture_ms = ((shown or time.monotonic()) - self.started) * 1000

    def pixel(self, sx, sy):
        return self.d.pixel(self.x + self.scale * sx, self.y + self.scale * sy)

    def area(self, sx, sy, sw, sh):
        return raw_grab(self.d, self.x + self.scale * sx, self.y + self.scale * sy,
                        self.scale * sw, self.scale * sh)

    @staticmethod
    def wait(test, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if test():
                return time.monotonic()
            time.sleep(0.001)
        return None

    def key_until_changed(self, key, region, timeout=3.0):
        """Presses the key; milliseconds until the region of the screen changed (None: never)."""
        before = self.area(*region)
        t0 = time.monotonic()
        self.d.key(key)
        changed = self.wait(lambda: self.area(*region) != before, timeout)
        return None if changed is None else (changed - t0) * 1000

    def idle_cpu_percent(self, seconds):
        c0, t0 = cpu_seconds(self.proc.pid), time.monotonic()
        time.sleep(seconds)
        return (cpu_seconds(self.proc.pid) - c0) / (time.monotonic() - t0) * 100

    def peak_memory_mb(self):
        with open(f"/proc/{self.proc.pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) / 1024
        return float("nan")

    def close(self):
        self.d.close_window(self.window)
        try:
            self.proc.wait(5)
        except subprocess.TimeoutExpired:
            self.proc.kill()


WHOLE = (0, 0, 640, 480)
MENU_ITEMS = (300, 240, 40, 230)  # a strip through the items below the banner


def to_screen(v, keys):
    v.key_until_changed("space", WHOLE)  # ends the title screen: the main menu
    time.sleep(0.3)
    for key in keys:
        if v.key_until_changed(key, WHOLE) is None:
            raise SystemExit(f"key {key} changed nothing on the way")
        time.sleep(0.3)


def key_latencies(v, presses):
    """Down and Up in turn in the main menu: each moves the highlight."""
    times = []
    for i in range(presses):
        ms = v.key_until_changed("Down" if i % 2 == 0 else "Up", MENU_ITEMS)
        if ms is not None:
            times.append(ms)
        time.sleep(0.25)  # back to idle: the press's sound over, the wait blocking again
    return times


def report(name, value, target, unit):
    ok = value < target
    print(f"  {name:<44} {value:8.2f} {unit:<4} target < {target:g} {'met' if ok else 'MISSED'}")
    return ok


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("velmora", nargs="?", default=os.path.join(ROOT, "build", "velmora"))
    ap.add_argument("--idle", type=float, default=10.0, help="seconds of idle CPU measurement")
    ap.add_argument("--presses", type=int, default=20, help="key presses timed in the menu")
    ap.add_argument("--snap", metavar="DIR", help="write a picture of each screen measured into DIR")
    ap.add_argument("--env", action="append", default=[], metavar="NAME=VALUE",
                    help="an environment setting for the program (repeatable)")
    args = ap.parse_args()

    results, starts, peaks, latencies = [], [], [], []
    title_cpu = float("nan")
    with XServer() as xs:
        for name, keys, settle in SCREENS:
            v = Window(xs, args.velmora, dict(e.split("=", 1) for e in args.env))
            starts.append(v.first_picture_ms)
            try:
                if not keys:
                    # The title screen animates at 60 frames a second, each one
                    # presented: its CPU use is the cost of a frame drawn and shown.
                    time.sleep(0.5)
                    title_cpu = v.idle_cpu_percent(3.0)
                to_screen(v, keys)
                time.sleep(settle)
                if args.snap:
                    os.makedirs(args.snap, exist_ok=True)
                    write_png(os.path.join(args.snap, f"screen-{len(results) + 1}.png"),
                              v.d.grab(v.x, v.y, v.w, v.h))
                cpu = v.idle_cpu_percent(args.idle)
                results.append((name, cpu))
                if not keys:
                    latencies = key_latencies(v, args.presses)
                peaks.append(v.peak_memory_mb())
            finally:
                v.close()

    print(f"Window measurements (Xvfb, {args.idle:g} s idle each, {len(starts)} starts)")
    ok = True
    for name, cpu in results:
        ok &= report(f"idle CPU, {name}", cpu, TARGETS["idle_cpu_percent"], "%")
    print(f"  title animation (60 frames/s, each presented): {title_cpu:.1f} % of a core, "
          f"{title_cpu * 10 / 60:.2f} ms a frame drawn and presented")
    ok &= report("start to first picture (median of starts)", statistics.median(starts),
                 TARGETS["first_picture_ms"], "ms")
    print(f"    starts: {', '.join(f'{s:.0f}' for s in starts)} ms")
    ok &= report("peak memory (VmHWM, largest)", max(peaks), TARGETS["peak_memory_mb"], "MB")
    if latencies:
        ok &= report(f"key to changed picture (median of {len(latencies)})", statistics.median(latencies),
                     TARGETS["key_to_picture_ms"], "ms")
        print(f"    worst {max(latencies):.1f} ms, best {min(latencies):.1f} ms")
    else:
        ok = False
        print("  key to changed picture: no press changed the menu")
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
