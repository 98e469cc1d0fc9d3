# SPDX-License-Identifier: GPL-2.0-or-later
"""velmora --open PAGE: after the title screen the page those menu digits lead to,
or the page of that name, opens as if the digits had been typed (1112 and
stefan-law: Stefan's law, as velmora-script shows it after the same keys); digits
that lead nowhere are noted on standard error and the main menu shows as always.

usage: test_window_open.py VELMORA WINDOW_PROBE"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_paths import Step, Window, headless, script_path, wait_for_snapshot  # noqa: E402
from xwin import XServer, skip  # noqa: E402

VELMORA = sys.argv[1]
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def main():
    if not os.path.exists(script_path(VELMORA)):
        skip("velmora-script is not built beside velmora")
    out = tempfile.mkdtemp(prefix="velmora-open-")
    steps = [Step("main", "key", "Space")] + [Step(f"d{i}", "key", d) for i, d in enumerate("1112")]
    shots = headless(script_path(VELMORA), steps, out)
    check(shots["d3"][1]["screen"] == "topic", "velmora-script: 1112 is a topic page")
    with XServer() as xs:
        for given in (["--open", "1112"], ["--open=1112"], ["--open", "stefan-law"]):
            win = Window(xs, VELMORA, *given)
            try:
                check(win.wait_for_title() is not None, f"{given}: the title screen appears")
                win.act(steps[0])
                check(not wait_for_snapshot(win, *shots["d3"]).diff,
                      f"{given}: Space, and Stefan's law shows")
            finally:
                win.stop()
        win = Window(xs, VELMORA, "--open", "19")
        try:
            win.wait_for_title()
            win.act(steps[0])
            check(not wait_for_snapshot(win, *shots["main"]).diff, "--open 19: the main menu shows")
        finally:
            win.stop()
        note = win.proc.stderr.read().decode(errors="replace")
        check("--open '19': no page or lesson" in note, f"--open 19 is noted: {note.strip()!r}")
    print(f"{len(failures)} failed" if failures else "all passed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
