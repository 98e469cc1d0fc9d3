# SPDX-License-Identifier: GPL-2.0-or-later
"""The title screen: its picture, the prompt's colour cycle, the key that ends it
(which never reaches the main menu), and the exit when its sprites cannot be had."""

import scenario
from scenario import SCRIPT_USED_UP, Script, check, check_eq, run


def prompt_colours(frames):
    """Colours of the prompt in the first frames: 2, 3, ... skipping 7, wrapping to 1."""
    out, c = [], 1
    for _ in range(frames):
        c = c + 2 if c + 1 == 7 else c + 1
        c = 1 if c > 15 else c
        out.append(c)
    return out


def test_title_picture_at_the_first_frame():
    r = run(Script().look("t").key("Space").polls(2).dump("m"))
    check_eq(r.rc, SCRIPT_USED_UP, "exit code")
    check_eq(r.dump("t")["screen"], "title", "screen at the first idle point")
    img = r.snap("t")
    facts = [
        ((300, 200), 7, "grey panel"),
        ((420, 120), 12, "publisher box frame"),
        ((440, 150), 9, "publisher box face"),
        ((604, 174), 8, "publisher box shadow"),
        ((165, 262), 2, "legend: green neutron"),
        ((465, 262), 8, "legend: dark grey proton"),
        ((33 + 27, 318 + 24), 2, "left pair after one frame (xL 33): green particle"),
        ((33 + 15, 318 + 12), 8, "left pair: dark grey particle"),
        ((559 + 27, 318 + 24), 2, "right pair (xR 559): green particle"),
        ((30, 342), 7, "the trail left of the left pair is wiped"),
    ]
    for (x, y), colour, what in facts:
        check_eq(img.px(x, y), colour, "%s at (%d, %d)" % (what, x, y))
    check_eq(img.colours(0, 0, 9, 9), {0, 12}, "checkered border")
    check(2 in img.colours(200, 415, 440, 445), "the prompt is not drawn in colour 2")
    check({8, 15} <= img.colours(20, 15, 400, 90), "title and its shadow (8 and 15)")
    check_eq(r.dump("m")["image_memory_in_use"], 0, "image memory after the title screen")


def test_title_texts_and_prompt_colour_every_frame():
    # The key arrives at the 41st keyboard test, the test of frame 41.
    r = run(Script().polls(40).key("Space").polls(2).dump("m"))
    check_eq(r.rc, SCRIPT_USED_UP, "exit code")
    texts = r.texts
    title = [(t.x, t.y, t.colour) for t in texts
             if t.text == "VELMORA" and (t.font, t.size) == (1, 7)]
    check_eq(title, [(24, 54, 8), (25, 53, 8), (20, 50, 15), (21, 49, 15)], "title draws")
    check(all((t.hjust, t.vjust) == (0, 1) for t in texts
              if t.text == "VELMORA" and (t.font, t.size) == (1, 7)), "title not left/centre")
    box = [t for t in texts if 420 < t.x < 600 and 70 < t.y < 170]
    check_eq([(t.x, t.y) for t in box], [(x, y) for x in (511, 510) for y in (80, 110, 130, 160)],
             "publisher lines drawn twice, at x 511 then 510")
    check(all((t.font, t.size, t.colour, t.hjust, t.vjust) == (2, 5, 15, 1, 1) for t in box),
          "publisher lines not in the small font 5, colour 15, centred")
    check_eq(len({t.text for t in box}), 4, "four different publisher lines")
    check(any("2026" in t.text for t in box) and any("GPL-2.0-or-later" in t.text for t in box),
          "the year and the licence are not in the publisher box")
    legend = [(t.text, t.colour) for t in texts if t.text in ("Neutron", "Proton")]
    check_eq(legend, [("Neutron", 15), ("Proton", 15)], "legend labels")
    prompt = [t for t in texts if t.text == "Press any key"]
    check_eq([t.colour for t in prompt], prompt_colours(41), "prompt colours, one per frame")
    check(all((t.x, t.y, t.font, t.size, t.hjust, t.vjust) == (319, 429, 1, 3, 1, 1)
              for t in prompt), "prompt not at (319, 429) in triplex 3, centred")


def test_prompt_keeps_cycling_over_a_second_pass():
    r = run(Script().polls(300).key("Space").polls(2).dump("m"))
    colours = [t.colour for t in r.texts if t.text == "Press any key"]
    # 236 frames in the first pass, one more keyboard test after it, then 64 frames of
    # pass 2, the last of which sees the key at the 301st test
    check_eq(len(colours), 300, "frames drawn before the key at the 301st test")
    check_eq(colours, prompt_colours(300), "prompt colours across the pass")
    check(not {0, 7} & set(colours), "the prompt took colour 0 or 7")


def test_keys_during_the_title_never_reach_the_main_menu():
    for what, s in (("5 at the key test", Script().key("5")),
                    ("5 arriving in the middle of a frame", Script().polls(3).key_after(2, "5"))):
        r = run(s.polls(3).dump("m"))
        check_eq(r.rc, SCRIPT_USED_UP, "exit code after %s (the program ended)" % what)
        d = r.dump("m")
        check_eq((d["screen"], d["menu_title"], d["menu_selected"]), ("menu", "VELMORA", 1),
                 "main menu after %s" % what)


def test_mouse_clicks_do_not_end_the_title_screen():
    r = run(Script().mouse(300, 300, 1).polls(3).mouse(300, 300, 2).polls(3).dump("t"))
    check_eq(r.dump("t")["screen"], "title", "screen after clicks")


def test_no_memory_for_the_sprites_ends_the_program_with_code_0():
    for limit in ("0", "1", "600"):
        r = run(Script().dump("t").key("Space").polls(2).dump("m"), "--image-memory", limit)
        check_eq((r.rc, r.stdout), (0, ""), "exit code and output with %s bytes" % limit)
        check(not r.has("t.json"), "an idle point was reached without the sprites")


scenario.main()
