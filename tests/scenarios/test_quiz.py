# SPDX-License-Identifier: GPL-2.0-or-later
"""The two QUIZ pages: the page lists the bank's questions and Enter or a click on its line
starts the quiz; each try asks five of them with the answers in a new order; a question is
answered by digit, by arrows and Enter, or by a click; each answer says right or wrong with
the why of the choice made, and a wrong one the why of the right one too; F1 shows the
quiz's help; the score ends the quiz, with R (or a click) to try again with a new draw and
any other key to return to the menu.

A run's draws follow from its seed, so a first run of each script answers 1 everywhere and
reads the right positions from the dumps; the second, the same up to the answers, uses them."""

import scenario
from scenario import Script, check, check_eq, run

HINT_Y = 466
BANK = 12


def to_photoelectric_page():
    return Script().key("Space").key("1", "1", "2", "5")


def to_compton_page():
    return Script().key("Space").key("1", "1", "4", "4")


def state(d):
    return (d.get("screen"), d.get("phase"), d.get("question"), d.get("score"),
            d.get("answer"))


def choice_centre(k):
    """The middle of choice k's box (boxes 34 high, 44 apart, from y 132; x 30 on)."""
    return 180, 132 + (k - 1) * 44 + 17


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


def probe(page, tries):
    """The questions of each try as drawn: [[dump of question 1, ...], ...]."""
    s = page().key("Enter")
    for t in range(tries):
        for q in range(5):
            s.dump("t%dq%d" % (t, q)).key("1").key("Space")
        s.key("r")
    r = run(s)
    return [[r.dump("t%dq%d" % (t, q)) for q in range(5)] for t in range(tries)]


def test_the_page_lists_the_bank_and_a_key_other_than_enter_returns():
    for key in ("Space", "x", "Esc", "Down"):
        r = run(to_photoelectric_page().dump("page").key(key).dump("after"))
        check_eq(r.dump("page")["page_title"], "QUIZ", "the page before " + key)
        d = r.dump("after")
        check_eq((d["screen"], d["menu_title"], d["menu_selected"]),
                 ("menu", "PHOTOELECTRIC EFFECT", 5), "after %s on the page" % key)
    page = [t.text for t in r.texts]
    for n in range(1, BANK + 1):
        check(any(t.startswith("%d. " % n) for t in page), "question %d on the page" % n)
    check(not any("2.48 eV" in t for t in page), "no answer printed on the page")
    check(any(t.startswith("Press Enter or click here to start the quiz.") for t in page),
          "the start line")


def test_a_whole_quiz_by_keys_right_wrong_whys_score_retry_and_return():
    tries = probe(to_photoelectric_page, 2)
    first, second = [d["right"] for d in tries[0]], [d["right"] for d in tries[1]]
    wrong = [r % d["choices"] + 1 for r, d in zip(first, tries[0])]
    s = to_photoelectric_page().key("Enter").dump("q1")
    if first[0] > 1:
        s.key(*["Down"] * (first[0] - 1))
    s.dump("moved").key("Enter").dump("right")                      # question 1: right
    s.key("x").dump("q2").key(str(wrong[1])).dump("wrong")          # question 2: wrong
    s.key("Space").key(str(first[2])).key("Space")                  # 3 right
    s.key(str(wrong[3])).key("Space")                               # 4 wrong
    s.key(str(first[4])).dump("last").key("Space").snap("score").dump("score")  # 5 right
    s.key("r").dump("again")
    for k in second:                                                # all right this time
        s.key(str(k)).key("Space")
    s.dump("full").key("Esc").dump("menu")
    r = run(s)
    check_eq(state(r.dump("q1")), ("quiz", "question", 1, 0, "none"), "the first question")
    check_eq((r.dump("q1")["quiz"], r.dump("q1")["questions"]), ("photoelectric", 5),
             "the quiz and its length")
    check_eq(r.dump("q1")["asked"], tries[0][0]["asked"], "the same seed, the same draw")
    check_eq(r.dump("moved")["selected"], first[0], "Down moves the selection")
    check_eq(state(r.dump("right")), ("quiz", "answered", 1, 1, "right"), "a right answer")
    check_eq(state(r.dump("q2")), ("quiz", "question", 2, 1, "none"), "a key goes on")
    check_eq(state(r.dump("wrong")), ("quiz", "answered", 2, 1, "wrong"), "a wrong answer")
    check_eq(r.dump("wrong")["chosen"], wrong[1], "the choice made")
    check_eq(state(r.dump("last")), ("quiz", "answered", 5, 3, "right"), "the last answer")
    check_eq(state(r.dump("score"))[:4], ("quiz", "score", 5, 3), "the score")
    check_eq(state(r.dump("again")), ("quiz", "question", 1, 0, "none"), "R tries again")
    check_eq(state(r.dump("full"))[:4], ("quiz", "score", 5, 5), "all right the second time")
    d = r.dump("menu")
    check_eq((d["screen"], d["menu_title"], d["menu_selected"]),
             ("menu", "PHOTOELECTRIC EFFECT", 5), "the score's other key returns to the menu")
    verdicts = texts_at(r, 326)
    check_eq(verdicts[:2], ["Right.", "Wrong: the answer is %d." % first[1]],
             "the verdicts, in order")
    # One why after a right answer, two after a wrong one: the choice's, then the right one's.
    starts = [len([t for t in r.texts if t.y == y and t.x == 30]) for y in (352, 376)]
    check_eq(starts, [5 + 5, 2],
             "a why for every answer, and the right one's after the two wrong ones")
    check(any(t.text == "You answered 3 of 5 questions right." for t in r.texts), "the score line")
    img = r.snap("score")
    check(img.count(2, 230, 150, 300, 300) > 50 and img.count(4, 230, 150, 300, 300) > 50,
          "right in green and wrong in red on the score")


def test_each_try_draws_anew_and_moves_the_right_answers():
    tries = probe(to_photoelectric_page, 3)
    draws = [[(d["asked"], d["order"]) for d in t] for t in tries]
    check(draws[0] != draws[1] and draws[1] != draws[2], "each retry is a new draw: %r" % draws)
    for t in tries:
        asked = [d["asked"] for d in t]
        check_eq(len(set(asked)), 5, "five different questions in a try")
        rights = [d["right"] for d in t]
        check(max(rights.count(k) for k in rights) <= 2, "no position right thrice: %r" % rights)
        for d in t:
            order = [int(v) for v in d["order"].split()]
            check_eq((sorted(order), order[d["right"] - 1]), (list(range(1, d["choices"] + 1)), 1),
                     "each choice once, the right one where the dump says")


def test_f1_shows_the_help_and_the_hint_offers_it():
    s = to_photoelectric_page().key("Enter").key("F1").dump("help").snap("help")
    s.key("Space").dump("back").key("1").key("F1").dump("help2").key("x").dump("back2")
    r = run(s)
    check_eq(r.dump("help")["screen"], "about", "F1 opens the quiz's help")
    check_eq(state(r.dump("back")), ("quiz", "question", 1, 0, "none"),
             "a key closes it on the question, choosing nothing")
    check_eq(r.dump("help2")["screen"], "about", "F1 after an answer too")
    check_eq(state(r.dump("back2"))[:3], ("quiz", "answered", 1), "and back on the answer")
    hints = [t.text for t in r.texts if t.y == HINT_Y]
    check(any(h.startswith("Choose: 1 to ") and "F1 help." in h for h in hints),
          "the status line offers F1: %r" % hints)
    page = [t.text for t in r.texts]
    check(any("Esc - leave the quiz" in t for t in page) and
          any("choose it" in t for t in page), "the help says how to choose and how to leave")


def test_sounds_a_press_for_right_and_the_refusal_for_wrong():
    t = probe(to_photoelectric_page, 1)[0]
    wrong = t[1]["right"] % t[1]["choices"] + 1
    r = run(to_photoelectric_page().key("Enter").key(str(t[0]["right"])).key("Space")
            .key(str(wrong)).dump("end"))
    tones = [hz for _, kind, hz in r.sound if kind == "tone"]
    check(300 in tones, "the refusal tone after the wrong answer: %r" % tones)
    check(tones.index(1000) < tones.index(300) if 1000 in tones else False,
          "the press beep of the right answer comes first: %r" % tones)


def test_a_quiz_by_clicks_start_choose_go_on_and_try_again():
    tries = probe(to_photoelectric_page, 2)
    s = to_photoelectric_page().click(320, HINT_Y).dump("q1")
    for d in tries[0]:
        x, y = choice_centre(d["right"])
        s.click(x, y).click(320, 400)                  # the choice, then anywhere to go on
    s.dump("score").click(320, HINT_Y).dump("again")
    wrong = tries[1][0]["right"] % tries[1][0]["choices"] + 1
    x, y = choice_centre(wrong)
    s.click(x, y).dump("wrong").key("Esc").dump("menu")
    r = run(s)
    check_eq(state(r.dump("q1")), ("quiz", "question", 1, 0, "none"), "a click on the line starts")
    check_eq(state(r.dump("score"))[:4], ("quiz", "score", 5, 5), "five right by clicks")
    check_eq(state(r.dump("again")), ("quiz", "question", 1, 0, "none"),
             "a click on the score's line tries again")
    check_eq(state(r.dump("wrong")), ("quiz", "answered", 1, 0, "wrong"), "a click on a wrong one")
    check_eq(r.dump("menu")["screen"], "menu", "Esc returns from an answered question")


def test_the_compton_quiz_and_a_digit_that_offers_no_choice():
    t = probe(to_compton_page, 1)[0]
    s = to_compton_page().key("Enter")
    three = None
    for q, d in enumerate(t):
        if d["choices"] == 3 and three is None:
            three = q
            s.key("4").dump("ignored")
        s.key(str(d["right"])).key("Space")
    s.dump("score").key("Space").dump("menu")
    r = run(s)
    check(three is not None, "a question of three choices in the draw")
    check_eq(state(r.dump("ignored")), ("quiz", "question", three + 1, three, "none"),
             "4 chooses nothing where three are offered")
    check_eq(r.dump("ignored")["quiz"], "compton", "the Compton quiz")
    check_eq(state(r.dump("score"))[:4], ("quiz", "score", 5, 5), "five right")
    d = r.dump("menu")
    check_eq((d["screen"], d["menu_title"], d["menu_selected"]), ("menu", "COMPTON EFFECT", 4),
             "back in the menu with the quiz highlighted")


scenario.main()
