"""The alpha particle game page: the start line, a game played with keys and one
with the mouse, keys the game does not use, and the page's wait after the score."""

import scenario
from scenario import Script, check, check_eq, run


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
    check_eq(r.snap("ignored").region(19, 237, 621, 425), r.snap("ready").region(19, 237, 621, 425),
             "the target area after unused keys")
    drawn = r.snap("one_shot").count(6, 40, 237, 621, 425)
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
    check(statuses(r)[-1].endswith(" of 100."), "the score after the tenth shot and the mark")
    check_eq(r.dump("revealed")["screen"], "topic", "the page waits after the score")
    check_eq(r.dump("menu")["screen"], "menu", "a click then returns")


scenario.main()
