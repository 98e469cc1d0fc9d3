# SPDX-License-Identifier: GPL-2.0-or-later
"""Faults the program must survive: image memory one byte short of each help box
(refused, screen unchanged) and of the animations' sprite buffers (exit code 0, no
message), no mouse, a mouse that answers late, and no display."""

import scenario
from scenario import SCRIPT_USED_UP, Script, check, check_eq, run

REFUSE = [("tone", 300), ("off", None)]

# The three help boxes, each reached from the title screen: the keys that open the
# screen whose F1 box is tried, and whether a refused box sounds SoundRefuse.
HELP_BOXES = [
    ("menu", ["Space"], "menu", True),
    ("bar", ["Space", "1", "1", "1", "1"], "wien-intro", True),
    ("panel", ["Space", "2", "2", "5", "Enter"], "clouds-explorer", False),
]


def help_box_bytes(keys):
    r = run(Script().key(*keys).polls(1).key("F1").dump("help").key("Esc"))
    d = r.dump("help")
    check_eq(d["screen"], "help", "screen after F1")
    check(d["image_memory_in_use"] > 0, "the help box holds its screen save")
    return d["image_memory_in_use"]


def sounds_after(r, t0):
    return [(kind, hz) for t, kind, hz in r.sound if t >= t0]


def test_each_help_box_is_refused_one_byte_short_and_shown_with_enough():
    for name, keys, screen, refuse_sound in HELP_BOXES:
        need = help_box_bytes(keys)
        s = Script().key(*keys).polls(1).look("before").memory(need - 1).key("F1").look("after")
        s.memory(need).key("F1").dump("shown").key("Esc")
        r = run(s)
        check_eq(r.rc, SCRIPT_USED_UP, "%s: exit code" % name)
        before, after = r.dump("before"), r.dump("after")
        check_eq((before["screen"], after["screen"]), (screen, screen), "%s: screens" % name)
        check_eq(r.snap("after").pixels, r.snap("before").pixels,
                 "%s: screen after the refused box" % name)
        check_eq(after["image_memory_in_use"], 0, "%s: memory after the refused box" % name)
        check_eq(r.dump("shown")["screen"], "help", "%s: box with %d bytes" % (name, need))
        # SoundRefuse comes between the two dumps' times; a panel refuses silently.
        refused = run(Script().key(*keys).polls(1).memory(need - 1).key("F1").polls(1))
        tail = sounds_after(refused, max([t for t, _, _ in refused.sound] or [0]) - 40)
        if refuse_sound:
            check_eq(tail[-2:], REFUSE, "%s: sound of the refused box" % name)
        else:
            check(("tone", 300) not in tail, "%s: no refuse sound from the panel" % name)


def minimal_limit(script, ok):
    """The least image memory limit with which ok(run) holds (binary search)."""
    lo, hi = 0, 1 << 20
    check(ok(run(script, "--image-memory", hi)), "the screen works with a large limit")
    while lo < hi:
        mid = (lo + hi) // 2
        if ok(run(script, "--image-memory", mid)):
            hi = mid
        else:
            lo = mid + 1
    return lo


def ends_quietly(r):
    return (r.rc, r.stdout, r.stderr) == (0, "", "")


def test_sprite_buffers_one_byte_short_end_the_program_with_code_0_and_no_message():
    cases = [
        ("title", Script().dump("t").key("Space"), "t"),
        ("nucleus", Script().key("Space").key("3", "4", "2").dump("p1").key("Esc"), "p1"),
    ]
    for name, script, dump in cases:
        need = minimal_limit(script, lambda r, d=dump: r.has(d + ".json"))
        check(need > 0, "%s: the sprites need memory" % name)
        for limit in (0, need - 1):
            r = run(script, "--image-memory", limit)
            check(ends_quietly(r), "%s with %d bytes: exit %r, stdout %r, stderr %r"
                  % (name, limit, r.rc, r.stdout, r.stderr))
            check(not r.has(dump + ".json"), "%s with %d bytes: screen reached" % (name, limit))


def test_no_mouse_and_a_late_mouse():
    walk = Script().key("Space").polls(1).dump("menu").key("2", "2", "5").dump("intro")
    walk.click(320, 455).dump("clicked").key("Esc", "Esc", "Esc", "Esc")
    r = run(walk, "--no-mouse")
    check_eq(r.rc, 0, "exit code without a mouse")
    check_eq(r.mouse, ["reset -> 0", "reset -> 0"], "driver calls without a mouse")
    check_eq((r.dump("menu")["mouse_present"], r.dump("intro")["screen"]), (False, "clouds-intro"),
             "keyboard alone works")
    check_eq(r.dump("clicked")["screen"], "clouds-intro", "a click without a driver")
    late = run(walk, "--mouse-late")
    check_eq(late.mouse[:2], ["reset -> 0", "reset -> 1"], "resets with a late mouse")
    check_eq((late.rc, late.dump("menu")["mouse_present"], late.dump("menu")["mouse_visible"]),
             (0, True, True), "a late mouse is used")


def test_no_display_prints_the_two_lines_and_exits_1():
    r = run(Script().dump("never"), "--no-vga")
    check_eq((r.rc, r.stdout), (1, "ERROR.  I could not find a VGA screen.\nProgram aborted.\n"),
             "exit code and output")
    check(not r.has("never.json"), "no idle point without a display")


scenario.main()
