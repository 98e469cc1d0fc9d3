#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Counts the closes of the real window that do not end cleanly: the program is
started N times under a private virtual X server (Xvfb, with openbox), left a
while on its title screen and closed with the close box; a close ends cleanly
with exit 0 and nothing on standard error. With --busy the X server, the window
manager and the program share one processor with a busy loop, where races
between the program's two X connections show. Uses the window tests' X client
(tests/window/xwin.py).

usage: tools/measure_closes.py [VELMORA] [--runs N] [--busy] [--processor K]
VELMORA defaults to build/velmora. Exit 0 when every close ended cleanly, 1
when one did not, 77 when no X server can be had."""
import argparse
import os
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "window"))
from xwin import Display, XServer  # noqa: E402

WAITS = (0.6, 0.7, 0.8, 0.9)  # on the title screen before the close, in turn


def close_once(xs, d, velmora, wait):
    """(exit code or what went wrong, standard error) of one start and close."""
    earlier = set(d.windows_named("VELMORA"))
    proc = subprocess.Popen([velmora], env=xs.env(), stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        window = d.find_window("VELMORA", timeout=20.0, exclude=earlier)
        if window is None:
            return "no window", b""
        time.sleep(wait)
        d.close_window(window)
        try:
            err = proc.communicate(timeout=15)[1]
        except subprocess.TimeoutExpired:
            return "still running 15 s after the close", b""
        return proc.returncode, err
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.communicate()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("velmora", nargs="?", default=os.path.join(ROOT, "build", "velmora"))
    parser.add_argument("--runs", type=int, default=200)
    parser.add_argument("--busy", action="store_true", help="one processor shared with a busy loop")
    parser.add_argument("--processor", type=int, help="the processor for --busy (default: the last)")
    args = parser.parse_args()
    busy = None
    if args.busy:
        os.sched_setaffinity(0, {args.processor if args.processor is not None
                                 else max(os.sched_getaffinity(0))})
        busy = subprocess.Popen([sys.executable, "-c", "while True: pass"])
    unclean = 0
    try:
        with XServer() as xs:
            xs.window_manager()
            d = Display(xs.display)
            for i in range(args.runs):
                code, err = close_once(xs, d, args.velmora, WAITS[i % len(WAITS)])
                if code != 0 or err:
                    unclean += 1
                    text = err.decode(errors="replace").strip().replace("\n", " | ")
                    print(f"close {i + 1}: exit {code}, standard error {text[:160]!r}", flush=True)
            d.close()
    finally:
        if busy is not None:
            busy.kill()
            busy.wait()
    print(f"{unclean} of {args.runs} closes did not end cleanly"
          f"{' (one processor shared with a busy loop)' if args.busy else ''}")
    sys.exit(1 if unclean else 0)


if __name__ == "__main__":
    main()
