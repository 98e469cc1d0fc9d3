# SPDX-License-Identifier: GPL-2.0-or-later
"""velmora-script itself: its command line, script errors, exit codes, the snapshot and
dump formats and the log lines, on the program's start-up and main menu."""

import re

import scenario
from scenario import BAD_INPUT, HANG_GUARD, SCRIPT_USED_UP, Script, check, check_eq, run

def to_main():
    """A fresh script that ends the title screen and waits in the main menu."""
    return Script().key("Space").polls(2)

DUMP_FIELDS = {
    "screen": str, "menu_title": str, "menu_items": list, "menu_count": int,
    "menu_selected": int, "sound_on": bool, "mouse_present": bool, "mouse_visible": bool,
    "mouse_x": int, "mouse_y": int, "mouse_y_min": int, "mouse_y_max": int,
    "selected_button": int, "highlighted_button": int, "escape_button": int,
    "panel_selected": int, "image_memory_in_use": int,
}


def test_bad_command_lines_give_usage_and_exit_2():
    for args in (["--frobnicate", "s.txt"], ["--seed"], ["--seed", "x1", "s.txt"],
                 ["--max-steps", "0", "s.txt"], ["--image-memory", "-4", "s.txt"], [],
                 ["a.txt", "b.txt"], ["--out", "/nonexistent/folder", "s.txt"],
                 ["/nonexistent/script.txt"]):
        rc, out, err = scenario.run_command(args)
        check_eq(rc, BAD_INPUT, "exit code of velmora-script %s" % " ".join(args))
        check(err.startswith("velmora-script: "), "stderr for %r: %r" % (args, err))


def test_bad_script_line_names_it_and_nothing_runs():
    r = run(["# comment", "", "key Space", "mouse 10 20", "snap never"])
    check_eq(r.rc, BAD_INPUT, "exit code")
    check(re.search(r":4: ", r.stderr), "stderr does not name line 4: %r" % r.stderr)
    check_eq((r.mouse, r.sound), ([], []), "mouse and sound events of a refused script")


def test_running_out_of_script_exits_3_with_snapshot_and_dump():
    r = run(to_main().look("main"))
    check_eq(r.rc, SCRIPT_USED_UP, "exit code")
    img = r.snap("main")
    check_eq((img.width, img.height, img.color_type, img.bit_depth), (640, 480, 3, 8),
             "snapshot size, colour type and bit depth")
    check_eq(img.palette[:16][0], (170, 170, 255), "palette entry 0")
    check(max(img.pixels) <= 15, "a pixel outside the sixteen colours")
    d = r.dump("main")
    for field, kind in DUMP_FIELDS.items():
        check(isinstance(d.get(field), kind), "dump field %s is %r" % (field, d.get(field)))
    check_eq((d["screen"], d["menu_title"], len(d["menu_items"])), ("menu", "VELMORA",
             d["menu_count"]), "(screen, menu title, item count)")


def test_script_may_end_while_a_help_box_holds_its_buffer():
    # Under the sanitizers a buffer left behind would turn exit 3 into a leak report.
    r = run(to_main().key("F1").polls(2).dump("help"))
    check_eq(r.rc, SCRIPT_USED_UP, "exit code (stderr %r)" % r.stderr[-200:])
    d = r.dump("help")
    check(d["screen"] == "help" and d["image_memory_in_use"] > 0,
          "dump while the help box is up: %r" % {k: d[k] for k in ("screen",
                                                                   "image_memory_in_use")})


def test_hang_guard_exits_4_before_the_first_idle_point():
    r = run(to_main().dump("m"), "--max-steps", "5")
    check_eq(r.rc, HANG_GUARD, "exit code")
    check(not r.has("m.json"), "a dump was written although the guard fired first")


def test_mouse_options_decide_what_the_resets_answer():
    for option, resets, present in ((None, ["reset -> 1", "reset -> 1"], True),
                                    ("--no-mouse", ["reset -> 0", "reset -> 0"], False),
                                    ("--mouse-late", ["reset -> 0", "reset -> 1"], True)):
        r = run(to_main().dump("m"), *([option] if option else []))
        check_eq(r.rc, SCRIPT_USED_UP, "exit code with %s" % option)
        check_eq([c for c in r.mouse if c.startswith("reset")], resets,
                 "reset calls with %s" % option)
        check_eq(r.dump("m")["mouse_present"], present, "mouse_present with %s" % option)


def test_logs_stamp_every_line_with_the_virtual_time():
    r = run(to_main().key("Down").polls(2))
    check_eq(r.rc, SCRIPT_USED_UP, "exit code")
    for name in ("sound", "mouse", "text"):
        lines = r.log(name).splitlines()
        check(lines or name == "sound", "the %s log is empty" % name)
        check(all(re.match(r"\d+ \S", line) for line in lines),
              "a %s log line without its time: %r" % (name, lines[:3]))
        times = [int(line.split(" ", 1)[0]) for line in lines]
        check_eq(times, sorted(times), "times of the %s log in order" % name)
    check_eq(r.mouse[0], "reset -> 1", "first mouse driver call")


scenario.main()
