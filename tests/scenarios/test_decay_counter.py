# SPDX-License-Identifier: GPL-2.0-or-later
"""The decay counter, opened from the decay explorer with its half-life: the three sample
sizes, Start, Pause and Reset, a click for each decay counted (a few a frame at most), the
activity against A = lambda N, the half-life from the slope after a whole run, the log view,
and the way back to the explorer."""

import math

import explorer_steps as ex
import scenario
from scenario import check, check_eq, run

PAGE = ex.Page(["3", "3"], "RADIOACTIVE DECAY", "DECAY RATE EQUATIONS", 3, "decay-explorer")
COUNTER = 7  # on the explorer's panel
START, PAUSE, RESET, SIZE, LONGER, SHORTER, LOG_VIEW, BACK = 1, 2, 3, 4, 5, 6, 7, 8
CLICK_HZ = 2000


def counter():
    return ex.press(PAGE.explorer(), COUNTER)


def test_opened_with_the_explorers_half_life_and_back():
    s = ex.press(PAGE.explorer(), SHORTER)
    ex.press(s, COUNTER).dump("counter")
    ex.press(s, BACK).dump("back")
    r = run(s)
    d = r.dump("counter")
    check_eq((d["screen"], d["half_life_s"], d["nuclei_at_start"], d["state"]),
             ("decay-counter", 2, 400, "ready"), "the counter as it opens")
    check_eq(r.dump("back")["screen"], "decay-explorer", "Back returns to the explorer")
    r = run(counter().key("Esc").dump("esc"))
    check_eq(r.dump("esc")["screen"], "decay-explorer", "Esc returns to the explorer")


def test_sample_sizes_go_round():
    s = counter()
    for name in ("first", "second", "third", "fourth"):
        ex.press(s, SIZE).dump(name)
    r = run(s)
    check_eq([r.dump(n)["nuclei_at_start"] for n in ("first", "second", "third", "fourth")],
             [2500, 100, 400, 2500], "the starting numbers")


def test_counts_clicks_and_activity_while_running():
    s = ex.press(counter(), START).polls(59).dump("running")
    ex.press(s, PAUSE).dump("paused").polls(20).dump("still")
    ex.press(s, RESET).dump("reset")
    r = run(s)
    d = r.dump("running")
    check_eq(d["ticks"], 60, "a tick a frame")
    check_eq(d["counted"], 400 - d["nuclei_left"], "every decay counted")
    check(abs(d["law_activity_bq"] - math.log(2) / 5 * d["nuclei_left"]) < 1e-6, "A = lambda N")
    clicks = sum(1 for _, kind, hz in r.sound if kind == "tone" and hz == CLICK_HZ)
    check(min(d["counted"], 10) <= clicks <= d["counted"], "a click for each decay, a few a frame "
          "at most: %d clicks for %d decays" % (clicks, d["counted"]))
    check_eq((r.dump("still")["ticks"], r.dump("still")["counted"]),
             (r.dump("paused")["ticks"], r.dump("paused")["counted"]), "nothing counted paused")
    check_eq((r.dump("reset")["ticks"], r.dump("reset")["counted"], r.dump("reset")["state"]),
             (0, 0, "ready"), "Reset")


def test_a_whole_run_gives_the_half_life_from_the_slope():
    # 2500 nuclei, half-life 1 s: 8 half-lives are 240 frames.
    s = ex.press(ex.press(counter(), SIZE), SHORTER, 2)
    ex.press(s, LOG_VIEW)
    ex.press(s, START).polls(260).dump("end").snap("end")
    r = run(s, seed=4)
    d = r.dump("end")
    check_eq((d["state"], d["view"], d["nuclei_at_start"], d["half_life_s"]),
             ("finished", "log", 2500, 1), "the run")
    check(abs(d["fitted_half_life_s"] - 1) < 0.1, "half-life from the slope %r, the law 1 s"
          % d["fitted_half_life_s"])
    img = r.snap("end")
    check(img.count(4, 361, 62, 615, 189) > 40, "the counted points on the activity chart")
    check(img.count(1, 361, 62, 615, 189) > 150, "the law's line on the activity chart")
    check(img.count(8, 361, 252, 615, 339) > 200, "the bars of counts in a frame")


scenario.main()
