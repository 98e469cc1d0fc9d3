#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Measures what the window's presentation costs on a 3840 x 2160 virtual desktop
(Xvfb with openbox): CPU of the program and of the X server during the title
screen's animation at scales 1 to 4 and in full screen, and in full screen the time
from the start of the process to the first picture and the peak memory. Every
program given is measured in turn at each setting, so two builds (before and after
a change) are compared in one run on the same X server. Uses the window tests' X
client (tests/window/xwin.py).

usage: tools/measure_frames.py [VELMORA ...] [--seconds S] [--runs N]
VELMORA defaults to build/velmora. Exit 77 when no X server can be had."""
import argparse
import os
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "window"))
from xwin import Display, XServer, cpu_seconds  # noqa: E402

DESK_W, DESK_H = 3840, 2160


def peak_memory_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def run_one(xs, xserver_pid, velmora, args, seconds):
    """(first picture ms, program CPU %, X server CPU %, peak MB) for one start."""
    d = Display(xs.display)
    started = time.monotonic()
    proc = subprocess.Popen([velmora, *args], env=xs.env(), stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        window = d.find_window("VELMORA", timeout=20)
        if window is None:
            raise SystemExit("no window titled VELMORA appeared")
        first = None
        deadline = time.monotonic() + 10
        while first is None and time.monotonic() < deadline:
            x, y, w, h = d.geometry(window)
            # The title screen fills the picture with grey inside its frame: the
            # picture is whole once its top, middle and bottom are not black (a
            # large one reaches the display in bands from the top).
            scale = max(1, min(w // 640, h // 480))
            px, py = x + (w - 640 * scale) // 2, y + (h - 480 * scale) // 2
            if all(d.pixel(px + scale * 320, py + scale * sy) != (0, 0, 0) for sy in (465, 240, 20)):
                first = (time.monotonic() - started) * 1000
            else:
                time.sleep(0.001)
        time.sleep(0.5)  # into the animation
        c0, x0, t0 = cpu_seconds(proc.pid), cpu_seconds(xserver_pid), time.monotonic()
        time.sleep(seconds)
        t1 = time.monotonic()
        program = (cpu_seconds(proc.pid) - c0) / (t1 - t0) * 100
        server = (cpu_seconds(xserver_pid) - x0) / (t1 - t0) * 100
        peak = peak_memory_mb(proc.pid)
        d.close_window(window)
        proc.wait(5)
        return first, program, server, peak
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("velmora", nargs="*", default=[os.path.join(ROOT, "build", "velmora")])
    ap.add_argument("--seconds", type=float, default=3.0, help="seconds of CPU measurement")
    ap.add_argument("--runs", type=int, default=2, help="starts of each program at each setting")
    args = ap.parse_args()
    settings = [(f"scale {s}", ["--scale", str(s)]) for s in (1, 2, 3, 4)]
    settings.append(("full screen", ["--fullscreen"]))
    print(f"Title animation on a {DESK_W} x {DESK_H} x 24 Xvfb with openbox, {args.seconds:g} s a run, "
          f"median of {args.runs} runs; CPU in % of one core")
    print(f"  {'setting':<12} {'program':<40} {'velmora':>8} {'X server':>9} {'1st picture':>12} "
          f"{'peak':>8}")
    with XServer(f"{DESK_W}x{DESK_H}") as xs:
        xs.window_manager()  # full screen is the window manager's to grant
        for name, opts in settings:
            for velmora in args.velmora:
                runs = [run_one(xs, xs.proc.pid, velmora, opts, args.seconds) for _ in range(args.runs)]
                first, program, server, peak = (statistics.median(v) for v in zip(*runs))
                label = os.path.relpath(velmora, ROOT)
                print(f"  {name:<12} {label:<40} {program:7.1f}% {server:8.1f}% {first:9.0f} ms "
                      f"{peak:5.1f} MB", flush=True)


if __name__ == "__main__":
    main()
