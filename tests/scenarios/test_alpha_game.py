# SPDX-License-Identifier: GPL-2.0-or-later
"""The alpha particle game page: the start line, a game played with keys and one
with the mouse, keys the game does not use, each path's number and its row in the list
with its deflection and impact parameter, the cost of the shots after every shot, the
score, and the replay key after it."""

import math
import re

import scenario
from scenario import Script, check, check_eq, run

AIM_START = (236 + 426) // 2     # the gun starts halfway up the target area
FIELD_RIGHT = 526                # the list of the paths is right of it
CROSS_START = ((18 + FIELD_RIGHT) // 2, AIM_START)
HEAD_ON_PX = 12                  # the head-on distance of closest approach, 29.5 fm
FM_PER_PX = 29.5 / HEAD_ON_PX


def to_game():
    return Script().key("Space").key("3", "1", "5")


def statuses(r):
    """The game's status lines, in the order drawn."""
    return [t.text for t in r.texts if t.y == 436]


def test_a_key_other_than_enter_at_the_start_returns_to_the_menu():
    for key in ("Space", "x", "Down", "Esc"):
        r = run(to_game().dump("game").key(key).dump("after"))
        check_eq(r.dump("game")["page_title"], "ALPHA PARTICLE GAME", "page before " + key)
        d = r.dump("after")
        check_eq((d["screen"], d["menu_title"], d["menu_selected"]),
                 ("menu", "RUTHERFORD SCATTERING", 5), "after %s on the start line" % key)


def test_a_game_played_with_keys():
    s = to_game().dump("start").key("Enter").snap("ready").dump("ready")
    s.key("x", "F1", "Left").snap("ignored")            # not the game's keys
    s.key("Up", "Up", "Space").snap("one_shot")
    s.key("Esc").key("Right", "Right", "Enter").snap("revealed").dump("revealed")
    s.key("Space").dump("menu")
    r = run(s)
    for name in ("start", "ready", "revealed", "menu"):
        check_eq(r.dump(name)["mouse_visible"], True, "the pointer is shown (%s)" % name)
    lines = statuses(r)
    shots = [t for t in lines if "left." in t]
    check_eq([t.split(" left")[0] for t in shots], ["10 shots", "9 shots"],
             "shots counted (unused keys fire nothing)")
    check(any(t.startswith("Where is the nucleus?") for t in lines), "Esc goes to the guess")
    score = lines[-1]
    check(score.startswith("The nucleus (red) was ") and score.endswith(" of 100."),
          "the score line: %r" % score)
    check_eq(r.snap("ignored").region(19, 237, 525, 425), r.snap("ready").region(19, 237, 525, 425),
             "the target area after unused keys")
    drawn = r.snap("one_shot").count(1, 40, 237, 525, 425)
    check(drawn > 100, "the shot's path is drawn (%d pixels)" % drawn)
    check(r.snap("revealed").count(4, 200, 266, 480, 396) >= 40, "the nucleus is shown in red")
    check_eq(r.dump("revealed")["screen"], "topic", "the page waits after the score")
    check_eq(r.dump("menu")["screen"], "menu", "a key then returns")


def test_a_game_played_with_the_mouse():
    s = to_game().click(300, 300)                         # starts the game
    for y in range(250, 420, 17):                         # ten shots aimed by the pointer
        s.mouse(30, y, 0).click(30, y)
    s.mouse(330, 330, 0).click(330, 330).polls(1).dump("revealed")
    s.click(330, 330).dump("menu")
    r = run(s)
    shots = [t for t in statuses(r) if "left." in t]
    check_eq(len(shots), 10, "status lines of the ten shots")
    costs = [t.text for t in r.texts if t.y == 466 and "Fired:" in t.text]
    check_eq(costs[-1], "The first shot is free, each further one costs 5 points.  "
             "Fired: 10, cost 45.", "the cost after the tenth shot")
    numbers = [t.text for t in r.texts if t.x < FIELD_RIGHT and re.fullmatch("\\d+", t.text)]
    check_eq(sorted(set(numbers), key=int), [str(n) for n in range(1, 11)],
             "each path numbered where it leaves")
    check(statuses(r)[-1].endswith(" of 100."), "the score after the tenth shot and the mark")
    check_eq(r.dump("revealed")["screen"], "topic", "the page waits after the score")
    check_eq(r.dump("menu")["screen"], "menu", "a click then returns")


def labels(r):
    """The list's rows, as last drawn for each path: {n: (degrees, fm or None)}."""
    rows = {}
    for t in r.texts:
        m = re.fullmatch("(\\d+): (\\d+)\xf8(?:, b (\\d+) fm)?", t.text)
        if m and t.x > FIELD_RIGHT:
            rows[int(m.group(1))] = (int(m.group(2)), int(m.group(3)) if m.group(3) else None)
    return rows


def test_the_score_counts_the_shots_and_each_path_shows_its_deflection_and_b():
    aims = [AIM_START, AIM_START - 20, AIM_START + 20]
    s = to_game().key("Enter").key("Space")              # shot 1 from the start
    s.key(*["Up"] * 5).key("Space")                      # shot 2, 20 px higher
    s.key(*["Down"] * 10).key("Space")                   # shot 3, 20 px lower
    s.key("Esc").key("Enter").dump("revealed")           # the mark where the cross starts
    s.key("r").dump("again").key("Esc").key("Enter").dump("second")
    s.key("x").dump("menu")
    r = run(s)
    d = r.dump("revealed")
    nx, ny = d["nucleus_x"], d["nucleus_y"]
    check_eq((d["shots"], d["mark_x"], d["mark_y"]), (3, ) + CROSS_START, "shots and the mark")
    miss = round(math.hypot(CROSS_START[0] - nx, CROSS_START[1] - ny))
    check_eq(d["score"], max(0, 100 - 2 * miss - 5 * 2),
             "100, less 2 a pixel off and 5 for each shot after the first")
    rows = labels(r)
    want = {n + 1: (round(math.degrees(2 * math.atan2(HEAD_ON_PX, 2 * abs(y - ny)))),
                    round(abs(y - ny) * FM_PER_PX)) for n, y in enumerate(aims)}
    check_eq(rows, want, "each path's row: its deflection, 2 arctan(d / 2b), and its b")
    score_line = [t for t in statuses(r) if "Score:" in t][0]
    check("with 3 shots." in score_line and score_line.endswith("Score: %d of 100." % d["score"]),
          "the score line: %r" % score_line)
    check("score" not in r.dump("again") and r.dump("again")["screen"] == "topic",
          "R starts a new game on the page")
    check_eq([t for t in statuses(r) if "left." in t].count("10 shots left.  Aim: Up, Down, "
             "mouse.  Fire: Enter, Space, click.  Esc: guess."), 2, "the new game has ten shots")
    check_eq((r.dump("second")["shots"], r.dump("second")["score"] <= 100), (0, True),
             "a guess without a shot")
    d = r.dump("menu")
    check_eq((d["screen"], d["menu_title"], d["menu_selected"]),
             ("menu", "RUTHERFORD SCATTERING", 5), "another key after the score returns")


scenario.main()
