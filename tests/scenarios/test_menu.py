# SPDX-License-Identifier: GPL-2.0-or-later
"""The main and area menus end to end: the picture of the main menu, item fonts of the
area menus, the highlight coming back after a lower menu, the status line's sound switch,
the help box, and keys typed while a menu closes."""

import scenario
from scenario import Script, check, check_eq, run

MAIN = ["1. QUANTUM MECHANICS", "2. ATOMS", "3. NUCLEUS", "4. ELEMENTARY PARTICLES",
        "5. QUIT"]
STATUS = "Sound %s. For help press <F1>."


def to_main():
    return Script().key("Space").polls(2)


def item_top(i, n=5):
    return 479 - (n + 1 - i) * 45


def frame(img, i):
    """Colour of item i's top frame line: 12 highlighted or pressed, 1 plain."""
    return img.px(300, item_top(i))


def item_texts(r, items):
    return [t for t in r.texts if t.text in items]


def test_main_menu_picture():
    r = run(to_main().look("m"))
    img, d = r.snap("m"), r.dump("m")
    check_eq((d["menu_title"], d["menu_items"], d["menu_count"], d["menu_selected"]),
             ("VELMORA", MAIN, 5, 1), "menu table")
    check_eq([frame(img, i) for i in range(1, 6)], [12, 1, 1, 1, 1], "item frames")
    for i in range(1, 6):
        top = item_top(i)
        check_eq((img.px(79, top + 15), img.px(556, top + 15), img.px(300, top + 30)),
                 (frame(img, i),) * 3, "left, right and bottom frame of item %d" % i)
        check_eq(img.px(300, top - 8), 0, "gap above item %d" % i)
    check(img.colours(0, 467, 639, 479) == {0, 15}, "status line in 0 with text in 15")
    check(14 in img.colours(0, 0, 639, 5) and 11 in img.colours(10, 10, 100, 20),
          "banner frame 14 and pattern 11")
    banner = [t for t in r.texts if t.text == "VELMORA" and t.x == 317]
    check(banner and (banner[-1].font, banner[-1].size, banner[-1].colour) == (1, 4, 1),
          "banner title %r" % (banner[-1:],))


def test_long_area_items_in_triplex_and_the_default_font_back_in_the_main_menu():
    for digit, title, font in (("1", "QUANTUM MECHANICS", 0), ("2", "ATOMS", 1),
                               ("3", "NUCLEAR PHYSICS", 1), ("4", "ELEMENTARY PARTICLES", 0)):
        r = run(to_main().key(digit).dump("area").key("Esc").look("main"))
        area = r.dump("area")
        check_eq(area["menu_title"], title, "area menu of item " + digit)
        drawn = item_texts(r, set(area["menu_items"]) - set(MAIN))
        check(drawn and all((t.font, t.size) == (font, 2) for t in drawn),
              "%s items drawn in %r, expected font %d size 2"
              % (title, sorted({(t.font, t.size) for t in drawn}), font))
        main = r.dump("main")
        check_eq((main["menu_title"], main["menu_selected"]), ("VELMORA", int(digit)),
                 "main menu after leaving " + title)
        last = item_texts(r, MAIN)[-5:]
        check_eq([(t.font, t.size) for t in last], [(0, 2)] * 5, "main menu item fonts")
        check_eq(frame(r.snap("main"), int(digit)), 12, "item %s highlighted" % digit)


def test_an_area_menu_comes_back_with_the_item_just_used():
    r = run(to_main().key("2", "3").polls(2).key("Esc").look("atoms").key("5").dump("main"))
    d = r.dump("atoms")
    check_eq((d["menu_title"], d["menu_selected"]), ("ATOMS", 3), "area menu after LARGER ATOMS")
    check_eq([frame(r.snap("atoms"), i) for i in range(1, 6)], [1, 1, 12, 1, 1], "item frames")
    check_eq((r.dump("main")["menu_title"], r.dump("main")["menu_selected"]), ("VELMORA", 2),
             "main menu after 5 in ATOMS")


def test_ctrl_s_switches_the_status_text_and_silences_the_menus_below():
    r = run(to_main().key("CtrlS", "Down", "2").dump("off").key("CtrlS", "Down"))
    status = [t.text for t in r.texts if t.text.startswith("Sound")]
    check_eq(status, [STATUS % "ON", STATUS % "OFF", STATUS % "OFF", STATUS % "ON"],
             "status lines (main menu, Ctrl+S, ATOMS drawn silent, Ctrl+S)")
    check_eq(r.dump("off")["sound_on"], False, "sound_on in ATOMS")
    tones = [e for e in r.sound if e[1] == "tone"]
    check_eq([e[2] for e in tones], [1000, 500, 1000, 500], "tones: main menu, the last Down")


def test_help_box_lines_and_the_screen_after_it():
    r = run(to_main().snap("before").key("F1").look("help").key("Enter").look("after"))
    check_eq(r.dump("help")["screen"], "help", "screen while the help box is up")
    check_eq(r.dump("after")["menu_title"], "VELMORA", "the closing Enter chose nothing")
    before, after = r.snap("before"), r.snap("after")
    check(before.pixels == after.pixels, "the screen under the help box was not restored")
    help_lines = [t for t in r.texts if t.x == 319 and t.font == 2 and t.size == 6]
    check_eq([t.text for t in help_lines][:2], ["HELP", "Keys  ,   -  to select next menu item."],
             "first help lines")
    h = help_lines[1].y - help_lines[0].y
    check(h > 0 and all(t.y == help_lines[0].y + k * h for t, k in
                        zip(help_lines, (0, 1, 2, 3, 4, 5, 6, 7, 9))),
          "help lines at rows %r" % [t.y for t in help_lines])


def test_keys_typed_while_a_menu_closes_and_the_next_draws_are_lost():
    for ops in (1, 50, 200):
        r = run(to_main().key_after(ops, "5").key("1").dump("d"))
        check_eq(r.dump("d")["menu_title"], "QUANTUM MECHANICS",
                 "menu after 5 typed %d operations into the change of menus" % ops)


scenario.main()
