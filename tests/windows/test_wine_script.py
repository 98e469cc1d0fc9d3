# SPDX-License-Identifier: GPL-2.0-or-later
"""velmora-script.exe under wine against the Linux velmora-script on one fixed
script: a tour of the title, the main menu and its help, an area menu opened by
a click, a topic page and the Wien's law explorer, with the mouse moved and
clicked and random numbers drawn. Both write every snapshot, dump and log
(sound, mouse, text) byte for byte alike (a PNG opened without binary mode, or
a log with CR LF line ends, differs), exit with the same code and say the same.
The outputs go to a folder whose name is not ASCII, which reaches Windows only
through its wide (UTF-16) calls.

usage: test_wine_script.py VELMORA_SCRIPT_EXE_LAUNCHER LINUX_VELMORA_SCRIPT"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scenarios"))
from scenario import Script  # noqa: E402

WINDOWS, LINUX = sys.argv[1:3]


def tour():
    s = Script().polls(3).snap("title").dump("title")
    s.key("Space").polls(2).snap("main-menu").dump("main-menu")
    s.key("F1").polls(2).snap("help").dump("help").key("Space").polls(2)
    s.click(300, 315).polls(2).snap("atoms").dump("atoms").key("Esc").polls(2)
    for name in ("quantum", "foundations", "thermal", "wien-intro"):
        s.key("1").polls(2).snap(name).dump(name)
    s.key("Enter").polls(2).snap("wien-explorer").dump("wien-explorer")
    for step in range(3):
        s.key("Enter").polls(2).snap(f"wien-higher-{step}").dump(f"wien-higher-{step}")
    s.mouse(100, 100, 0).polls(2).mouse(320, 240, 1).polls(1).mouse(320, 240, 0).polls(2)
    s.snap("after-mouse").dump("after-mouse").key("Esc").polls(2).snap("back").dump("back")
    return s.text()


def run(exe, root):
    out = os.path.join(root, "Übersicht ä")
    os.makedirs(out)
    script = os.path.join(root, "tour.txt")
    with open(script, "w", newline="\n") as f:
        f.write(tour())
    cmd = [exe, "--out", out, "--seed", "7"]
    for log in ("sound", "mouse", "text"):
        cmd += [f"--{log}-log", os.path.join(out, log + ".log")]
    proc = subprocess.run(cmd + [script], stdin=subprocess.DEVNULL, capture_output=True, timeout=300)
    files = {}
    for name in sorted(os.listdir(out)):
        with open(os.path.join(out, name), "rb") as f:
            files[name] = f.read()
    return proc.returncode, proc.stdout, proc.stderr, files


def main():
    failures = []

    def check(ok, what):
        print(("ok   " if ok else "FAIL ") + what)
        if not ok:
            failures.append(what)

    with tempfile.TemporaryDirectory() as linux_root, tempfile.TemporaryDirectory() as windows_root:
        want = run(LINUX, linux_root)
        got = run(WINDOWS, windows_root)
        check(want[0] == got[0], f"the same exit code: Linux {want[0]}, Windows {got[0]}")
        check(want[1] == got[1] and want[2] == got[2],
              f"the same messages: Linux {want[1] + want[2]!r}, Windows {got[1] + got[2]!r}")
        check(sorted(want[3]) == sorted(got[3]),
              f"the same files: Linux {sorted(want[3])}, Windows {sorted(got[3])}")
        check(len(want[3]) == 2 * 14 + 3, f"every snapshot, dump and log written: {len(want[3])} files")
        check(b"\r\n" not in got[3].get("text.log", b"\r\n"), "the text log's lines end in LF")
        for name in sorted(set(want[3]) & set(got[3])):
            check(want[3][name] == got[3][name], f"{name} is byte-identical")
    print(f"{len(failures)} failed" if failures else "all passed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
