# SPDX-License-Identifier: GPL-2.0-or-later
"""The uranium fission lesson: its three pages and their moves, the nucleus
animation on page 1 (replayed on every visit), keys during it, its picture, and the
exit when its sprites cannot be had."""

import scenario
from scenario import SCRIPT_USED_UP, Script, check, check_eq, run


def to_reactors():
    return Script().key("Space").key("3", "4")


def to_fission():
    return to_reactors().key("2")


def nucleus_runs(r):
    return sum(1 for t in r.texts if t.text == "Nucleus")


def test_pages_follow_ahead_and_back_and_page_1_replays_the_animation():
    s = to_fission().dump("p1")
    s.key("Enter").dump("a1").key("Enter").dump("a2")     # Ahead, Ahead
    s.key("Left", "Enter").dump("b1").key("Enter").dump("b2")  # Back, Back
    s.key("Esc").polls(2).dump("menu")
    r = run(s)
    check_eq(r.rc, SCRIPT_USED_UP, "exit code")
    got = [r.dump(n)["screen"] for n in ("p1", "a1", "a2", "b1", "b2")]
    check_eq(got, ["fission-1", "fission-2", "fission-3", "fission-2", "fission-1"], "pages")
    check_eq(nucleus_runs(r), 2, "animations played (one per visit of page 1)")
    d = r.dump("menu")
    check_eq((d["screen"], d["menu_title"], d["menu_selected"]), ("menu", "REACTORS", 2),
             "menu after Escape on page 1")
    check_eq(r.dump("b2")["image_memory_in_use"], 0, "sprite buffers after the animation")


def test_escape_on_page_3_leaves_at_once():
    for how, keys in (("Esc key", ["Esc"]), ("Escape button", ["Left", "Right", "Enter"])):
        s = to_fission().key("Enter", "Enter").dump("p3").key(*keys).polls(2).dump("menu")
        r = run(s)
        check_eq(r.dump("p3")["screen"], "fission-3", "page before " + how)
        check_eq((r.dump("menu")["screen"], r.dump("menu")["menu_title"]),
                 ("menu", "REACTORS"), "after " + how)


def test_esc_during_the_animation_is_discarded():
    # Esc arrives 4000 graphics operations after the menu's last poll: the menu close and
    # the page text take a few hundred, the animation some sixteen thousand.
    s = to_reactors().key_after(4000, "Esc").key("2").dump("p1").key("Esc").polls(2).dump("m")
    r = run(s)
    check_eq(r.dump("p1")["screen"], "fission-1", "screen after Esc during the animation")
    check_eq(r.dump("m")["screen"], "menu", "a second Esc leaves")


def test_page_1_picture_after_the_animation():
    r = run(to_fission().snap("p1"))
    img = r.snap("p1")
    facts = [
        ((329, 159), 7, "legend neutron"),
        ((498, 159), 12, "legend proton"),
        ((359, 375), 7, "free neutron below right"),
        ((319, 355), 7, "free neutron below"),
        ((359, 366), 15, "outline of the free neutron"),
        ((30, 390), 0, "stage background"),
        ((0, 230), 0, "sprite scratch box wiped"),
    ]
    for (x, y), colour, what in facts:
        check_eq(img.px(x, y), colour, "%s at (%d, %d)" % (what, x, y))
    # Two fragments with an empty gap between them on the drop's axis (frame 11).
    check(img.colours(296, 280, 334, 290) == {0}, "the fragments are not apart at x 296..334")
    check({12, 15} <= img.colours(206, 250, 282, 320), "no small fragment")
    check({12, 15} <= img.colours(346, 240, 442, 330), "no large fragment")
    texts = [t for t in r.texts if (t.x, t.y) == (200, 128)]
    check(texts and texts[-1].text == "-12" and (texts[-1].font, texts[-1].size) == (2, 5),
          "the exponent -12 is not drawn at (200, 128) in the small font 5")
    tens = [t for t in r.texts if t.y == 132 and t.x == 10]
    check(tens and "10   " in tens[-1].text, "the last line does not leave blanks after 10")


def test_pages_2_and_3_draw_their_formulas_with_raised_figures():
    r = run(to_fission().key("Enter").snap("p2").key("Enter").snap("p3"))
    texts = {(t.x, t.y): t for t in r.texts}
    want = {
        (70, 122): "n (slow) +   U ->    U  ->  X + Y + neutrons + energy",
        (169, 117): "235", (247, 117): "236", (62, 119): "1",
        (70, 184): "n (slow) +   U ->    U  ->   Ba +   Kr + 3  n + energy",
        (325, 178): "141", (400, 178): "92", (490, 181): "1",
        (30, 160): "      Np  ->    Pu + e  + neutrino ( half-life 24,400 years)",
        (250, 157): "-",
    }
    for at, text in want.items():
        check(at in texts and texts[at].text == text, "%r not drawn at %r" % (text, at))
    check_eq(r.snap("p2").row(214, 0, 639).count(15), 640, "rule across page 2 at y 214")
    check_eq({r.snap("p2").px(320, y) for y in (213, 215)}, {15}, "the rule is 3 pixels thick")


def test_the_lesson_leaves_nothing_behind_for_a_later_panel():
    """A panel drawn after the lesson (its Escape, the bar's slot 5, was the button
    highlighted last) looks as it does in a fresh run: no bar's highlight is put back
    on the panel's button in the same place."""
    explorer = ("1", "1", "2", "4", "Enter")  # the photoelectric explorer
    fresh = run(Script().key("Space").key(*explorer).polls(3).snap("panel")).snap("panel")
    after = run(to_fission().key("Esc").polls(3).key("Esc", "Esc").key(*explorer).polls(3)
                .snap("panel").dump("panel"))
    check_eq(after.dump("panel")["screen"], "photoelectric-explorer", "screen after the lesson")
    got, want = after.snap("panel"), fresh
    differ = [(x, y) for y in range(380, 480) for x in range(640) if got.px(x, y) != want.px(x, y)]
    check_eq(differ, [], "pixels of the panel that differ from a fresh run's")


def test_no_memory_for_the_sprites_ends_the_program_with_code_0():
    r = run(to_reactors().memory("0").key("2").dump("p1"))
    check_eq((r.rc, r.stdout), (0, ""), "exit code and output")
    check(not r.has("p1.json"), "the page was reached without the sprites")


scenario.main()
