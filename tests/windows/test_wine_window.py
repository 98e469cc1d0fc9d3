# SPDX-License-Identifier: GPL-2.0-or-later
"""velmora.exe in its window under wine, against the Linux velmora-script pixel
for pixel: the title, then keys and a click along the main menu, an area menu,
a topic page and the Wien's law explorer; at every step the window shows the
Linux snapshot (which the Linux window tests show the Linux window equals).
F12 there writes a PNG of that screen into the user's Pictures folder, and
closing the window exits 0.

usage: test_wine_window.py WINE_RUN PREFIX VELMORA_EXE LINUX_VELMORA_SCRIPT"""
import glob
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "window"))
sys.path.insert(0, os.path.join(HERE, "..", "scenarios"))
from scenario import decode_png  # noqa: E402
from window_paths import Step, Window, expected_planes, headless, save_planes, wait_for_snapshot  # noqa: E402
from xwin import XServer, skip  # noqa: E402

WINE_RUN, PREFIX, VELMORA_EXE, LINUX_SCRIPT = sys.argv[1:5]
OUT = tempfile.mkdtemp(prefix="velmora-wine-window-")
SETTLE = 0.1
PATH = [
    Step("main-menu", "key", "Space"),
    Step("area-menu", "click", 300, 315),  # "2. ATOMS"
    Step("main-again", "key", "Esc"),
    Step("quantum", "key", "1"),
    Step("foundations", "key", "1"),
    Step("thermal", "key", "1"),
    Step("wien-intro", "key", "1"),        # the topic page
    Step("wien-explorer", "key", "Enter"),
    Step("wien-higher", "key", "Enter"),
]
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def wineserver(*args):
    server = os.path.join(os.path.dirname(os.path.realpath(
        subprocess.run(["sh", "-c", "command -v wine64 || echo /usr/lib/wine/wine64"],
                       capture_output=True, text=True).stdout.strip())), "wineserver")
    subprocess.run([server, *args], env=dict(os.environ, WINEPREFIX=PREFIX),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def pictures():
    return set(glob.glob(os.path.join(PREFIX, "drive_c", "users", "*", "Pictures", "velmora-*.png")))


def walk(xs):
    shots = headless(LINUX_SCRIPT, PATH, os.path.join(OUT, "linux"))
    check(shots["wien-intro"][1]["screen"] not in ("menu", "wien-explorer"),
          f"the path's topic page is a page: {shots['wien-intro'][1]['screen']}")
    # This X server's own wine server, whose first process sees DISPLAY, and
    # one throwaway run before the captured one.
    wineserver("-k")
    subprocess.run([WINE_RUN, PREFIX, "cmd", "/c", "exit"], env=xs.env(), stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    before = pictures()
    win = Window(xs, WINE_RUN, PREFIX, VELMORA_EXE)
    try:
        check(win.wait_for_title(timeout=30) is not None, "the title screen appears")
        for step in PATH:
            snap, dump = shots[step.name]
            win.act(step)
            t0 = time.time()
            m = wait_for_snapshot(win, snap, dump)
            if m.diff:
                save_planes(os.path.join(OUT, f"wine-{step.name}.png"), m.planes)
            check(not m.diff and m.blocks_ok,
                  f"{step.name}: the window shows the Linux snapshot after {time.time() - t0:.2f} s"
                  + (f"; {len(m.diff)} pixels differ, first {m.diff[:3]}" if m.diff else ""))
            if m.diff:
                return
            time.sleep(SETTLE)
        # F12: the explorer's screen as a PNG in Pictures.
        win.d.key("F12")
        deadline, new = time.time() + 10, set()
        while time.time() < deadline and not new:
            time.sleep(0.05)
            new = pictures() - before
        check(len(new) == 1, f"F12 writes one PNG into the Pictures folder: {sorted(new)}")
        if new:
            w, h, planes = picture_planes(new.pop())
            check((w, h) == (640, 480) and planes == expected_planes(shots["wien-higher"][0]),
                  "the PNG holds the screen the window shows")
        win.d.close_window(win.window)
        code, waited = win.exit_code(15)
        check(code == 0, f"closing the window exits 0 ({code}, {waited * 1000:.0f} ms)")
    finally:
        win.stop()
        wineserver("-k")


def picture_planes(path):
    """(width, height, its rows as expected_planes gives them) of a paletted PNG."""
    with open(path, "rb") as f:
        png = decode_png(f.read())
    return png.width, png.height, expected_planes(png)


def main():
    if not os.path.exists(VELMORA_EXE):
        skip("velmora.exe is not built")
    # Room for the window at scale 2 with the window manager's frame: on a
    # screen of 1280 pixels wine's window is two narrower and drawn at scale 1.
    with XServer(size="1600x1200") as xs:
        xs.window_manager()  # keys reach a wine window only through a window manager
        walk(xs)
    print(f"pictures in {OUT}")
    print(f"{len(failures)} failed" if failures else "all passed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
