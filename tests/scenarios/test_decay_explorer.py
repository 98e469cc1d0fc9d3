# SPDX-License-Identifier: GPL-2.0-or-later
"""The radioactive decay explorer: reached from DECAY RATE EQUATIONS by key and by click,
the half-life stepped to both ends, Start, Pause and Reset, a run that follows the law
within its statistics and repeats exactly with the same seed, the grid's colours against
the count, and the pictures at the ends and in the middle."""

import math

import explorer_steps as ex
import scenario
from scenario import check, check_eq, run

PAGE = ex.Page(["3", "3"], "RADIOACTIVE DECAY", "DECAY RATE EQUATIONS", 3, "decay-explorer")
START, PAUSE, RESET, SPEED, LONGER, SHORTER = 1, 2, 3, 4, 5, 6
TICK_S = 1 / 30
INTACT, DECAYED = 4, 7


def nuclei_drawn(img):
    """Intact and decayed nuclei counted at the centres of the 20 x 20 grid; each nucleus's
    11 x 11 cell must hold its own colour alone (no edge of a neighbour, no rest of the
    colour it had before it decayed)."""
    colours = []
    for i in range(400):
        x0, y0 = 30 + 11 * (i % 20), 62 + 11 * (i // 20)
        centre = img.px(x0 + 5, y0 + 5)
        inks = {img.px(x, y) for x in range(x0, x0 + 11) for y in range(y0, y0 + 11)}
        check_eq(inks & {INTACT, DECAYED}, {centre}, "colours in the cell of nucleus %d" % i)
        colours.append(centre)
    return colours.count(INTACT), colours.count(DECAYED)


def test_reached_from_its_page():
    ex.check_reached_from_its_page(PAGE)


def test_help_sound_and_ways_back():
    ex.check_help_and_ways_back(PAGE, 'The radioactive decay explorer')


def test_arrows_on_the_grid_and_plus_and_minus():
    ex.check_grid_and_steps(PAGE, 'half_life_s', LONGER, SHORTER)


def test_half_life_from_1_to_20_seconds():
    s = ex.press(PAGE.explorer().dump("start"), SHORTER, 2).dump("low")
    ex.press(s, SHORTER).dump("low_again")
    ex.press(s, LONGER, 4).dump("high")
    ex.press(s, LONGER).dump("high_again")
    r = run(s)
    got = [r.dump(n)["half_life_s"] for n in ("start", "low", "low_again", "high", "high_again")]
    check_eq(got, [5, 1, 1, 20, 20], "half-lives stepped")
    check_eq(ex.limit_sounds(r), 2, "limit sounds past 1 s and 20 s")


def test_start_pause_and_reset():
    s = PAGE.explorer().dump("ready")
    ex.press(s, START).polls(29).dump("running")
    ex.press(s, PAUSE).dump("paused").polls(20).dump("still_paused")
    ex.press(s, START).polls(9).dump("again")
    ex.press(s, RESET).dump("reset").polls(10).dump("reset_later")
    r = run(s)
    d = {n: r.dump(n) for n in ("ready", "running", "paused", "still_paused", "again", "reset",
                                "reset_later")}
    check_eq([d[n]["state"] for n in d],
             ["ready", "running", "paused", "paused", "running", "ready", "ready"], "states")
    check_eq((d["ready"]["ticks"], d["ready"]["nuclei_left"]), (0, 400), "before Start")
    # One tick a frame: the press's own poll and 29 more.
    check_eq(d["running"]["ticks"], 30, "ticks after 30 polls")
    check(abs(d["running"]["elapsed_s"] - 1.0) < 1e-9, "30 ticks are one second")
    check(abs(d["running"]["half_lives_elapsed"] - 0.2) < 1e-9, "a fifth of the 5 s half-life")
    check_eq(d["still_paused"]["ticks"], d["paused"]["ticks"], "nothing moves while paused")
    check_eq(d["still_paused"]["nuclei_left"], d["paused"]["nuclei_left"], "none decay paused")
    check_eq(d["again"]["ticks"], d["paused"]["ticks"] + 10, "Start goes on from the pause")
    check_eq((d["reset"]["ticks"], d["reset"]["nuclei_left"], d["reset_later"]["ticks"]),
             (0, 400, 0), "Reset")


def run_to(frames, seed, half_life_steps=0):
    """Runs the sample with the half-life stepped down, dumping and snapping each frame."""
    s = ex.press(PAGE.explorer(), SHORTER, half_life_steps)
    ex.press(s, START)
    for k in range(1, frames + 1):
        s.dump("f%d" % k)
        if k < frames:
            s.polls(1)
    return run(s.snap("end"), seed=seed)


def test_a_run_follows_the_law_and_repeats_with_its_seed():
    # T½ = 1 s: 30 ticks a half-life, 240 to the end of the plot (8 half-lives).
    r = run_to(245, seed=7, half_life_steps=2)
    counts = [r.dump("f%d" % k)["nuclei_left"] for k in range(1, 246)]
    check(all(a >= b for a, b in zip(counts, counts[1:])), "the count never rises")
    for half_lives in (1, 2, 3):
        n = counts[30 * half_lives - 1]
        p = 0.5 ** half_lives
        check(abs(n - 400 * p) < 4 * math.sqrt(400 * p * (1 - p)),
              "%d left after %d half-lives, the law expects %g" % (n, half_lives, 400 * p))
        check(abs(r.dump("f%d" % (30 * half_lives))["expected_left"] - 400 * p) < 1e-6,
              "the law's readout after %d half-lives" % half_lives)
    last = r.dump("f245")
    check_eq(last["state"], "finished", "the run ends at the end of the plot")
    check(last["ticks"] <= 240 and (last["ticks"] == 240 or last["nuclei_left"] == 0),
          "it stops after 8 half-lives or when none are left: %r" % last["ticks"])
    check_eq(nuclei_drawn(r.snap("end")), (last["nuclei_left"], 400 - last["nuclei_left"]),
             "grid colours against the count")
    again = run_to(245, seed=7, half_life_steps=2)
    check_eq([again.dump("f%d" % k)["nuclei_left"] for k in range(1, 246)], counts,
             "the same seed, the same run")
    check_eq(again.snap("end").pixels, r.snap("end").pixels, "the same picture")
    other = run_to(245, seed=8, half_life_steps=2)
    check([other.dump("f%d" % k)["nuclei_left"] for k in range(1, 246)] != counts,
          "another seed, another run")


def test_activity_spread_and_the_finished_wording():
    """Each frame the activity is the decays of the last second of counts, beside
    A = ln 2 / T x N, and the law's spread is the binomial sqrt(400 p (1 - p)); a run
    that ends with nuclei left says it has shown 8 half-lives."""
    r = run_to(245, seed=7, half_life_steps=2)  # T = 1 s
    counts = [400] + [r.dump("f%d" % k)["nuclei_left"] for k in range(1, 246)]
    for k in (10, 30, 45, 90, 150):
        d = r.dump("f%d" % k)
        window = min(k, 30)
        want = (counts[k - window] - counts[k]) / (window * TICK_S)
        check(abs(d["activity_per_s"] - want) < 1e-6,
              "frame %d: activity %r, the counts give %r" % (k, d["activity_per_s"], want))
        check(abs(d["lambda_n_per_s"] - math.log(2) * counts[k]) < 1e-6, "frame %d: A" % k)
        p = 0.5 ** (k * TICK_S)
        check(abs(d["spread_left"] - math.sqrt(400 * p * (1 - p))) < 1e-6, "frame %d: spread" % k)
    last = r.dump("f245")
    texts = [t.text for t in r.texts]
    if last["nuclei_left"] > 0:
        check("Finished: 8 half-lives shown." in texts, "the end with nuclei left")
    check("Finished: Start runs it again." not in texts, "no bare Finished")


def test_speed_runs_the_clock_faster_and_the_cursor_reads_the_run():
    """Speed steps 1, 2, 5, 10 and round; at 5 times 30 frames are 5 s. A click on the
    chart puts the cursor at its time (in steps of 1/25 of a half-life): it reads the
    count the run had then and the law with its spread; beyond now it reads none."""
    s = ex.press(PAGE.explorer().dump("s1"), SPEED).dump("s2")
    ex.press(s, SPEED).dump("s5")
    ex.press(s, START).dump("f1")
    for k in range(2, 31):
        s.polls(1).dump("f%d" % k)
    s.dump("run")
    ex.press(s, PAUSE)
    # The chart spans x 335 to 615 for 40 s: x 356 is t = 3 s, x 447 is t = 16 s.
    s.click(356, 150).dump("cursor").click(447, 200).dump("beyond")
    ex.press(s, SPEED, 2).dump("round")
    r = run(s)
    check_eq([r.dump(n)["speed"] for n in ("s1", "s2", "s5", "run", "round")], [1, 2, 5, 5, 1],
             "speeds")
    d = r.dump("run")
    check(d["ticks"] == 30 and abs(d["elapsed_s"] - 5.0) < 1e-9, "30 frames at 5 times: %r s"
          % d["elapsed_s"])
    c = r.dump("cursor")
    check(abs(c["cursor_s"] - 3.0) < 1e-9, "cursor at %r s" % c["cursor_s"])
    check(abs(c["cursor_expected"] - 400 * 2 ** (-3 / 5)) < 1e-6, "the law at the cursor")
    p = 2 ** (-3 / 5)
    check(abs(c["cursor_spread"] - math.sqrt(400 * p * (1 - p))) < 1e-6, "the spread there")
    then = r.dump("f18")  # 18 frames of 1/6 s
    check(abs(then["elapsed_s"] - 3.0) < 1e-9 and c["cursor_left"] == then["nuclei_left"],
          "the count then: %r, the run had %r" % (c["cursor_left"], then["nuclei_left"]))
    b = r.dump("beyond")
    check(abs(b["cursor_s"] - 16.0) < 1e-9 and b["cursor_left"] is None,
          "past now: %r s, %r" % (b["cursor_s"], b["cursor_left"]))


def test_reset_starts_the_same_run_again():
    s = ex.press(PAGE.explorer(), START).polls(40).dump("first")
    ex.press(s, RESET)
    ex.press(s, START).polls(40).dump("second")
    r = run(s)
    check_eq(r.dump("second")["nuclei_left"], r.dump("first")["nuclei_left"],
             "with a fixed seed a reset run repeats")


def test_pictures_at_the_ends_and_in_the_middle():
    cases = {"shortest": (2, 60), "middle": (0, 150), "longest": (-2, 300)}
    for name, (steps, frames) in cases.items():
        s = ex.press(PAGE.explorer(), SHORTER if steps > 0 else LONGER, abs(steps))
        ex.press(s, START).polls(frames - 1).snap(name).dump(name)
        r = run(s)
        img, d = r.snap(name), r.dump(name)
        check_eq(nuclei_drawn(img), (d["nuclei_left"], 400 - d["nuclei_left"]),
                 "%s: the grid against the count" % name)
        check(img.count(1, 336, 72, 615, 271) > 150, "%s: the law's curve" % name)
        check(img.count(4, 336, 72, 615, 271) > 10, "%s: the counted curve" % name)
        check_eq(d["ticks"], frames, "%s: ticks" % name)


scenario.main()
