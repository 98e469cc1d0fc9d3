# SPDX-License-Identifier: GPL-2.0-or-later
"""The press rule end to end: a button held down acts once, on the screen where it was
pressed, whatever comes up under it; within one screen a held step button presses again
as a held key repeats, first after 0.45 s (the script's waiting polls take 10 ms each while
a button is down), then ten times a second."""

import scenario
from scenario import SCRIPT_USED_UP, Script, check, check_eq, run


def main_menu():
    return Script().key("Space").polls(2)


def item(i, n):
    """The middle of item i of an n-item menu."""
    return 300, 479 - (n + 1 - i) * 45 + 15


SLOT_5, SLOT_6 = (316, 451), (514, 451)
CLOUD_ESCAPE = (544, 441)

# (what, path to the screen, where the button is held, what the dump shows after it:
# while held, and after the release and a few more polls)
HELD = [
    ("main menu item 2", main_menu(), item(2, 5), {"screen": "menu", "menu_title": "ATOMS"}),
    ("area menu QUIT", main_menu().key("1"), item(5, 5), {"screen": "menu", "menu_title": "VELMORA"}),
    ("a submenu item that opens a topic page", main_menu().key("1", "1", "1"), item(2, 5),
     {"screen": "topic", "page_title": "STEFAN'S  LAW"}),
    ("Ahead on the Wien's law introduction", main_menu().key("1", "1", "1", "1"), SLOT_6,
     {"screen": "wien-explorer", "temperature": 2600}),
    ("Quit in the Wien's law explorer", main_menu().key("1", "1", "1", "1", "Enter"), SLOT_5,
     {"screen": "wien-example"}),
    ("OK on the meson page", main_menu().key("4", "2", "2"), SLOT_5,
     {"screen": "menu", "menu_title": "QUARKS - STANDARD MODEL"}),
    ("Escape in the cloud explorer", main_menu().key("2", "2", "5", "Enter").polls(200),
     CLOUD_ESCAPE, {"screen": "menu", "menu_title": "HYDROGEN ATOMS"}),
    ("Ahead on the first fission page", main_menu().key("3", "4", "2"), SLOT_6,
     {"screen": "fission-2"}),
]


def test_a_held_button_does_exactly_one_thing():
    for what, path, (x, y), want in HELD:
        s = path.mouse(x, y, 1).polls(10).dump("held").mouse(x, y, 0).polls(5).dump("up")
        r = run(s)
        check_eq(r.rc, SCRIPT_USED_UP, "%s: exit code (the program still running)" % what)
        for name in ("held", "up"):
            d = r.dump(name)
            check_eq({k: d.get(k) for k in want}, want, "%s, %s" % (what, name))


def test_a_new_press_after_the_release_counts_on_the_new_screen():
    x, y = item(1, 5)
    r = run(main_menu().mouse(x, y, 1).polls(5).mouse(x, y, 0).polls(2).click(x, y).polls(3)
            .dump("d"))
    d = r.dump("d")
    check_eq((d["menu_title"], d["menu_items"][0]), ("QUANTUM MECHANICS", "1. THERMAL RADIATION"),
             "two clicks on item 1: QUANTUM MECHANICS, then FOUNDATIONS OF QM")


def test_a_held_button_repeats_within_one_screen():
    x, y = SLOT_6
    for polls, want in ((20, 2626), (38, 2626), (46, 2652), (300, 3000)):
        r = run(main_menu().key("1", "1", "1", "1", "Enter").mouse(x, y, 1).polls(polls)
                .mouse(x, y, 0).polls(2).dump("d"))
        check_eq(r.dump("d")["temperature"], want, "Higher held for %d polls" % polls)


def test_a_held_n_bigger_presses_again_after_each_sweep():
    # n smaller first (n = 1), then n Bigger held through two sweeps: n = 2, then 3.
    r = run(main_menu().key("2", "2", "5", "Enter").polls(200).click(85, 441).polls(200)
            .mouse(85, 405, 1).polls(400).mouse(85, 405, 0).polls(2).dump("d"))
    check_eq(r.dump("d")["n"], 3, "n after n Bigger held from n = 1")


PRESS_HZ = 1000  # the press beep's tone

# (what, the screen, the button held there, whether it steps while held)
HELD_TIMING = [
    ("Lower in the Wien's law explorer", main_menu().key("1", "1", "1", "1", "Enter"), (118, 451),
     True),
    ("Wavelength longer in the photoelectric explorer",
     main_menu().key("1", "1", "2", "4", "Enter").polls(2), (85, 403), True),
    ("Show next in the particle in a box explorer", main_menu().key("1", "4", "3", "Enter").polls(2),
     (391, 403), False),
]


def test_a_held_button_repeats_on_the_virtual_clock_and_a_view_steps_once():
    for what, path, (x, y), steps in HELD_TIMING:
        base = len([1 for _, kind, hz in run(path).sound if kind == "tone" and hz == PRESS_HZ])
        r = run(path.mouse(x, y, 1).polls(150).mouse(x, y, 0).polls(20))
        presses = [t for t, kind, hz in r.sound if kind == "tone" and hz == PRESS_HZ][base:]
        presses = [t for t in presses if t - presses[0] <= 1500]  # the first 1.5 s of the hold
        gaps = [b - a for a, b in zip(presses, presses[1:])]
        if not steps:
            check_eq(len(presses), 1, "%s held 1.5 s: presses (gaps %r)" % (what, gaps))
            continue
        check(10 <= len(presses) <= 13, "%s held 1.5 s: once and about ten repeats, got %d (gaps %r)"
              % (what, len(presses), gaps))
        check(gaps and 350 <= gaps[0] <= 600, "%s: the first repeat 0.35-0.6 s after the press "
              "(gaps %r)" % (what, gaps))
        check(all(70 <= g <= 160 for g in gaps[1:]), "%s: then ten a second (gaps %r)" % (what, gaps))


scenario.main()
