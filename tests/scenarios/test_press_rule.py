# SPDX-License-Identifier: GPL-2.0-or-later
"""The press rule end to end: a button held down acts once, on the screen where it was
pressed, whatever comes up under it; within one screen a held step button presses again
as a held key repeats, first after 0.45 s (the script's waiting polls take 10 ms each while
a button is down), then ten times a second."""

import scenario
from scenario import SCRIPT_USED_UP, Script, check_eq, run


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


scenario.main()
