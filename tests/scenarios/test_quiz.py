# SPDX-License-Identifier: GPL-2.0-or-later
"""The two QUIZ pages: the page lists the questions and Enter or a click on its line starts
the quiz; a question is answered by digit, by arrows and Enter, or by a click; each answer
says right or wrong with its why; the score ends the quiz, with R (or a click) to try
again and any other key to return to the menu."""

import scenario
from scenario import Script, check, check_eq, run

HINT_Y = 466
PHOTOELECTRIC_RIGHT = ["2", "3", "2", "2", "3"]
COMPTON_RIGHT = ["1", "3", "2", "2", "3"]


def to_photoelectric_page():
    return Script().key("Space").key("1", "1", "2", "5")


def to_compton_page():
    return Script().key("Space").key("1", "1", "4", "4")


def state(d):
    return (d.get("screen"), d.get("phase"), d.get("question"), d.get("score"),
            d.get("answer"))


def choice_centre(k):
    """The middle of choice k's box (boxes 34 high, 44 apart, from y 132; x 30..610)."""
    return 320, 132 + (k - 1) * 44 + 17


def texts_at(r, y):
    """The texts drawn on a row, a bold text (drawn twice, one pixel apart) once."""
    out, last = [], None
    for t in r.texts:
        if t.y != y:
            continue
        if last is None or (t.text, t.x + 1) != (last.text, last.x):
            out.append(t.text)
        last = t
    return out


def test_the_page_lists_the_questions_and_a_key_other_than_enter_returns():
    for key in ("Space", "x", "Esc", "Down"):
        r = run(to_photoelectric_page().dump("page").key(key).dump("after"))
        check_eq(r.dump("page")["page_title"], "QUIZ", "the page before " + key)
        d = r.dump("after")
        check_eq((d["screen"], d["menu_title"], d["menu_selected"]),
                 ("menu", "PHOTOELECTRIC EFFECT", 5), "after %s on the page" % key)
    page = [t.text for t in r.texts]
    for n in range(1, 6):
        check(any(t.startswith("%d. " % n) for t in page), "question %d on the page" % n)
    check(not any("2.48 eV" in t for t in page), "no answer printed on the page")
    check(any(t.startswith("Press Enter or click here to start the quiz.") for t in page),
          "the start line")


def test_a_whole_quiz_by_keys_right_wrong_score_retry_and_return():
    s = to_photoelectric_page().key("Enter").dump("q1")
    s.key("Down").dump("moved").key("Enter").dump("right")       # choice 2: right
    s.key("x").dump("q2").key("1").dump("wrong")                 # choice 1: wrong (3 is)
    s.key("Space").key("2").key("Space").key("1").key("Space")   # 3 right, 4 wrong
    s.key("3").dump("last").key("Space").snap("score").dump("score")  # 5 right
    s.key("r").dump("again")
    for k in PHOTOELECTRIC_RIGHT:                                  # all right this time
        s.key(k).key("Space")
    s.dump("full").key("Esc").dump("menu")
    r = run(s)
    check_eq(state(r.dump("q1")), ("quiz", "question", 1, 0, "none"), "the first question")
    check_eq((r.dump("q1")["quiz"], r.dump("q1")["questions"]), ("photoelectric", 5),
             "the quiz and its length")
    check_eq(r.dump("moved")["selected"], 2, "Down selects the second choice")
    check_eq(state(r.dump("right")), ("quiz", "answered", 1, 1, "right"), "a right answer")
    check_eq(state(r.dump("q2")), ("quiz", "question", 2, 1, "none"), "a key goes on")
    check_eq(state(r.dump("wrong")), ("quiz", "answered", 2, 1, "wrong"), "a wrong answer")
    check_eq(r.dump("wrong")["chosen"], 1, "the choice made")
    check_eq(state(r.dump("last")), ("quiz", "answered", 5, 3, "right"), "the last answer")
    check_eq(state(r.dump("score"))[:4], ("quiz", "score", 5, 3), "the score")
    check_eq(state(r.dump("again")), ("quiz", "question", 1, 0, "none"), "R tries again")
    check_eq(state(r.dump("full"))[:4], ("quiz", "score", 5, 5), "all right the second time")
    d = r.dump("menu")
    check_eq((d["screen"], d["menu_title"], d["menu_selected"]),
             ("menu", "PHOTOELECTRIC EFFECT", 5), "the score's other key returns to the menu")
    verdicts = texts_at(r, 326)
    check_eq(verdicts[:2], ["Right.", "Wrong: the answer is 3."], "the verdicts, in order")
    whys = texts_at(r, 352)
    check(whys and whys[0].startswith("Brighter light is more photons"), "the why: %r" % whys[:1])
    check(any(t.text == "You answered 3 of 5 questions right." for t in r.texts), "the score line")
    # The verdict is in green for right and red for wrong, on the screen of the score:
    # the list of results uses the same two colours.
    img = r.snap("score")
    check(img.count(2, 230, 150, 300, 300) > 50 and img.count(4, 230, 150, 300, 300) > 50,
          "right in green and wrong in red on the score")


def test_sounds_a_press_for_right_and_the_refusal_for_wrong():
    r = run(to_photoelectric_page().key("Enter").key("2").key("Space").key("1").dump("end"))
    tones = [hz for _, kind, hz in r.sound if kind == "tone"]
    check(300 in tones, "the refusal tone after the wrong answer: %r" % tones)
    check(tones.index(1000) < tones.index(300) if 1000 in tones else False,
          "the press beep of the right answer comes first: %r" % tones)


def test_a_quiz_by_clicks_start_choose_go_on_and_try_again():
    s = to_photoelectric_page().click(320, HINT_Y).dump("q1")
    for k in PHOTOELECTRIC_RIGHT:
        x, y = choice_centre(int(k))
        s.click(x, y).click(320, 400)                  # the choice, then anywhere to go on
    s.dump("score").click(320, HINT_Y).dump("again")
    x, y = choice_centre(1)
    s.click(x, y).dump("wrong").key("Esc").dump("menu")
    r = run(s)
    check_eq(state(r.dump("q1")), ("quiz", "question", 1, 0, "none"), "a click on the line starts")
    check_eq(state(r.dump("score"))[:4], ("quiz", "score", 5, 5), "five right by clicks")
    check_eq(state(r.dump("again")), ("quiz", "question", 1, 0, "none"),
             "a click on the score's line tries again")
    check_eq(state(r.dump("wrong")), ("quiz", "answered", 1, 0, "wrong"), "a click on choice 1")
    check_eq(r.dump("menu")["screen"], "menu", "Esc returns from an answered question")


def test_the_compton_quiz_and_a_digit_that_offers_no_choice():
    s = to_compton_page().key("Enter").key("4").dump("ignored")   # question 1 has 3 choices
    for k in COMPTON_RIGHT:
        s.key(k).key("Space")
    s.dump("score").key("Space").dump("menu")
    r = run(s)
    check_eq(state(r.dump("ignored")), ("quiz", "question", 1, 0, "none"),
             "4 chooses nothing where three are offered")
    check_eq(r.dump("ignored")["quiz"], "compton", "the Compton quiz")
    check_eq(state(r.dump("score"))[:4], ("quiz", "score", 5, 5), "five right")
    d = r.dump("menu")
    check_eq((d["screen"], d["menu_title"], d["menu_selected"]), ("menu", "COMPTON EFFECT", 4),
             "back in the menu with the quiz highlighted")


scenario.main()
