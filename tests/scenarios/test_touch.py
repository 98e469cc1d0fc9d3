# SPDX-License-Identifier: GPL-2.0-or-later
"""Touch alone carries a student through the program: a tap ends the title screen
and closes a help box (where the screen waits only for a key it is Space), a long
press opens the help box, a tap on a menu item chooses it exactly once, and a tap away
from a page's start line returns from the page at once, as a click does."""

import scenario
from scenario import SCRIPT_USED_UP, Script, check_eq, run

ATOMS = (300, 315)  # "2. ATOMS" in the main menu


def test_a_tap_ends_the_title_screen_and_chooses_nothing():
    r = run(Script().touch(*ATOMS).polls(3).dump("m"))
    check_eq(r.rc, SCRIPT_USED_UP, "exit code")
    d = r.dump("m")
    check_eq((d["screen"], d["menu_title"]), ("menu", "VELMORA"), "after the tap")
    check_eq(d["menu_selected"], 1, "the tap on an item's place chose nothing in the menu")


def test_long_press_opens_help_and_a_tap_closes_it():
    r = run(Script().key("Space").polls(2).look("menu").touch_hold(*ATOMS).polls(1).look("help")
            .touch(*ATOMS).polls(3).look("closed"))
    check_eq(r.dump("help")["screen"], "help", "after the long press")
    d = r.dump("closed")
    check_eq((d["screen"], d["menu_title"]), ("menu", "VELMORA"), "after the tap on the help box")
    check_eq(r.snap("closed").pixels, r.snap("menu").pixels, "the menu restored under the box")
    check_eq(d["menu_selected"], 1, "the tap that closed the box chose no item")


def test_a_tap_on_a_menu_item_chooses_it_once():
    r = run(Script().key("Space").polls(2).touch(*ATOMS).polls(5).dump("area"))
    d = r.dump("area")
    check_eq((d["screen"], d["menu_title"], d["menu_selected"]), ("menu", "ATOMS", 1),
             "after one tap")


# The pages with a start line: the keys from the main menu, the menu they return to and
# the page's item in it.
START_LINE_PAGES = [
    (["1", "1", "2", "4"], "PHOTOELECTRIC EFFECT"), (["1", "1", "2", "5"], "PHOTOELECTRIC EFFECT"),
    (["1", "1", "4", "2"], "COMPTON EFFECT"), (["1", "1", "4", "4"], "COMPTON EFFECT"),
    (["1", "4", "3"], "SCHRODINGER EQUATION"), (["2", "2", "2"], "HYDROGEN ATOMS"),
    (["3", "1", "3"], "RUTHERFORD SCATTERING"), (["3", "1", "5"], "RUTHERFORD SCATTERING"),
    (["3", "3", "3"], "RADIOACTIVE DECAY"),
]


def test_one_tap_away_from_the_start_line_returns_from_every_such_page():
    for path, menu in START_LINE_PAGES:
        r = run(Script().key("Space").key(*path).dump("page").touch(320, 200).polls(12)
                .dump("after"))
        check_eq(r.dump("page")["screen"], "topic", "page %s before the tap" % "".join(path))
        d = r.dump("after")
        check_eq((d["screen"], d["menu_title"], d["menu_selected"]), ("menu", menu, int(path[-1])),
                 "page %s after one tap" % "".join(path))


def test_long_press_where_the_screen_has_no_help_does_nothing():
    # The title screen ends on F1 like any key; in the menu after it nothing is up.
    r = run(Script().touch_hold(10, 10).polls(3).dump("m"))
    check_eq(r.dump("m")["screen"], "menu", "the long press ended the title screen as a key")


scenario.main()
