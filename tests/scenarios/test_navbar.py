# SPDX-License-Identifier: GPL-2.0-or-later
"""The navigation bar end to end on the Wien's law intro page (Escape/Ahead): its picture
and captions, a click, Esc, the sound switch and the help box."""

import scenario
from scenario import Script, check, check_eq, run

STATUS = "Sound %s. For help press <F1>."


def to_intro():
    # QUANTUM MECHANICS, FOUNDATIONS OF QM, THERMAL RADIATION, the Wien's law intro
    return Script().key("Space").polls(2).key("1", "1", "1", "1")


def frame(img, left):
    return img.px(left + 20, 437)


def test_escape_ahead_bar_picture_and_captions():
    r = run(to_intro().look("p"))
    img, d = r.snap("p"), r.dump("p")
    check_eq(d["screen"], "wien-intro", "screen")
    check_eq((d["selected_button"], d["highlighted_button"], d["escape_button"]), (6, 6, 5),
             "(selected, highlighted, escape)")
    check_eq((frame(img, 39), frame(img, 237), frame(img, 435)), (0, 1, 15),
             "top frames of slots 4 (absent), 5 (plain), 6 (highlighted)")
    check_eq(img.colours(42, 441, 50, 461), {0}, "no slot 4 face")
    check_eq(img.colours(241, 441, 250, 461), {11}, "slot 5 face solid 11")
    captions = {(t.x, t.y): t for t in r.texts if t.text in ("Escape", "Ahead")}
    for (x, y), text, colour in (((316, 451), "Escape", 3), ((514, 451), "Ahead", 15)):
        t = captions.get((x, y))
        check(t is not None and (t.text, t.font, t.size, t.hjust, t.vjust, t.colour)
              == (text, 0, 2, 1, 1, colour), "caption at (%d, %d): %r" % (x, y, t))


def test_a_click_on_escape_and_the_esc_key_leave_with_slot_5_selected():
    for how, s in (("click", to_intro().mouse(300, 451, 2).mouse(300, 451, 0).polls(2)),
                   ("Esc", to_intro().key("Esc"))):
        d = run(s.dump("d")).dump("d")
        check_eq((d["screen"], d["menu_title"], d["selected_button"], d["highlighted_button"]),
                 ("menu", "THERMAL RADIATION", 5, 5), "after %s on the intro" % how)


def test_ctrl_s_on_the_bar_switches_the_status_text_and_silences_later_moves():
    r = run(to_intro().snap("on").key("CtrlS").look("off").key("Left").dump("moved"))
    status = [t.text for t in r.texts if t.text.startswith("Sound")]
    check_eq(status[-2:], [STATUS % "ON", STATUS % "OFF"], "last status lines drawn")
    on, off = r.snap("on"), r.snap("off")
    check(on.region(0, 0, 639, 466) == off.region(0, 0, 639, 466), "the page above changed")
    check_eq(r.dump("moved")["selected_button"], 5, "Left moved to slot 5")
    tones_before = len(run(to_intro()).sound)
    check_eq(len(r.sound), tones_before, "sound events after Ctrl+S")


def test_help_box_lines_and_the_arrow_that_closes_it():
    r = run(to_intro().snap("before").key("F1").dump("help").key("Left").look("after"))
    check_eq(r.dump("help")["screen"], "help", "screen while the help box is up")
    check(r.snap("before").pixels == r.snap("after").pixels, "the page was not restored")
    check_eq(r.dump("after")["selected_button"], 6, "the closing arrow moved the selection")
    lines = [t for t in r.texts if t.x == 319 and t.font == 2 and t.size == 6]
    check_eq([t.text for t in lines], ["HELP", "Keys  ,  ,  ,   - to select button.",
                                       "ENTER - to press the selected button.", "OR",
                                       "Move the mouse cursor to a button",
                                       "and then press any mouse button.",
                                       "CTRL+S - Sound ON / OFF", "Press any key ... "],
             "help lines")
    h = lines[1].y - lines[0].y
    check(h > 0 and [t.y - lines[0].y for t in lines] == [k * h for k in (0, 1, 2, 3, 4, 5, 6, 8)],
          "help rows %r" % [t.y for t in lines])
    check_eq((lines[0].colour, {t.colour for t in lines[1:]}), (11, {15}), "line colours")


scenario.main()
