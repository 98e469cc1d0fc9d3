# SPDX-License-Identifier: GPL-2.0-or-later
"""The meson structure page: its examples with Greek letters and bars, the running
quark and gluon animation, the mouse kept in the bar's row while it runs, and the
OK button that ends it."""

import scenario
from scenario import SCRIPT_USED_UP, Script, check, check_eq, run


def to_meson():
    return Script().key("Space").key("4", "2", "2")


def test_animation_runs_inside_the_meson_circle():
    # the first poll comes before the first frame is drawn
    r = run(to_meson().polls(2).snap("a").polls(30).snap("b"))
    check_eq(r.rc, SCRIPT_USED_UP, "exit code")
    a, b = r.snap("a"), r.snap("b")
    for img in (a, b):
        check_eq([img.px(x, y) for x, y in ((320, 276), (320, 410), (253, 343), (387, 343))],
                 [1, 1, 1, 1], "meson circle at its four extremes")
        inside = img.colours(275, 300, 365, 390)
        check({2, 4, 1} <= inside, "quark (4), antiquark (1) and gluons (2): %r" % inside)
        check(img.colours(0, 412, 639, 432) <= {0}, "drawing below the meson circle")
    check(a.region(253, 276, 387, 410) != b.region(253, 276, 387, 410),
          "the picture did not change over 30 frames")


def test_page_texts_and_symbols():
    r = run(to_meson().snap("m"))
    at = {(t.x, t.y): t for t in r.texts}
    want = [((123, 109), "\xf8", 2, 5), ((110, 110), "\xa7  ", 3, 1),
            ((110, 112), "    =  u u", 2, 6), ((120, 131), "+", 2, 5),
            ((109, 137), "K   =  u s", 2, 6), ((110, 158), "\x9e  ", 3, 1),
            ((110, 160), "    =  d d", 2, 6)]
    for pos, text, font, size in want:
        t = at.get(pos)
        check(t is not None and (t.text, t.font, t.size) == (text, font, size),
              "%r in font %d size %d not at %r" % (text, font, size, pos))
    img = r.snap("m")
    for y, x0, x1 in ((110, 196, 208), (135, 196, 208), (154, 196, 209)):
        check_eq(img.row(y, x0, x1).count(15), x1 - x0 + 1, "bar at y %d" % y)
    check_eq(at.get((20, 25)) and at[(20, 25)].text, "Meson Structure", "title")


def test_mouse_is_held_in_the_bar_row_while_the_animation_runs():
    r = run(to_meson().mouse(300, 100, 0).polls(2).dump("run").key("Enter").polls(2)
            .mouse(300, 100, 0).polls(2).dump("menu"))
    d = r.dump("run")
    check_eq((d["screen"], d["mouse_y_min"], d["mouse_y_max"], d["mouse_y"]),
             ("meson", 420, 479, 420), "mouse range and position while running")
    check("setpos 79 460" in r.mouse and "vrange 420 479" in r.mouse, "mouse set-up calls")
    check_eq([m for m in r.mouse if m.startswith("vrange")][-1], "vrange 0 479",
             "the last range set (freed on leaving)")
    m = r.dump("menu")
    check_eq((m["screen"], m["mouse_y_min"], m["mouse_y"]), ("menu", 0, 100), "after OK")


def test_ok_ends_the_page_by_key_or_click_and_other_clicks_do_nothing():
    for how, s in (("Esc", to_meson().key("Esc")), ("Space", to_meson().key("Space")),
                   ("click on OK", to_meson().click(316, 451)),
                   ("right click on OK", to_meson().click(316, 451, 2))):
        r = run(s.polls(2).dump("after"))
        d = r.dump("after")
        check_eq((d["screen"], d["menu_title"], d["menu_selected"]),
                 ("menu", "QUARKS - STANDARD MODEL", 2), "after " + how)
    r = run(to_meson().click(100, 451).click(316, 437).click(316, 300).polls(2).dump("after"))
    check_eq(r.dump("after")["screen"], "meson", "after clicks beside OK")


scenario.main()
