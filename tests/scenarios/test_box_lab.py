# SPDX-License-Identifier: GPL-2.0-or-later
"""The particle in a box experiment: opened from the explorer with its width and left by
Back; n, m and the weight stepped to their ends; the mean position against the formula
as the mix moves; a mix of states of the same parity keeping its mean at the middle;
measuring building up a histogram that follows |psi|^2 averaged over time, not the
classical flat distribution; the pictures at the ends."""

import math

import explorer_steps as ex
import scenario
from scenario import check, check_eq, run

PAGE = ex.Page(["1", "4"], "SCHRODINGER EQUATION", "PARTICLE IN A BOX", 3, "box-explorer")
LAB, NARROWER = 4, 6
N_UP, M_UP, W_UP, MEASURE, N_DOWN, M_DOWN, W_DOWN, BACK = range(1, 9)


def lab(narrower=0):
    return ex.press(ex.press(PAGE.explorer(), NARROWER, narrower), LAB)


def mean_position(n, m, w, phase):
    """1/2 + 2 sqrt(w (1 - w)) cos(phase) times the overlap of x, summed numerically."""
    steps = 4000
    overlap = sum((k + 0.5) / steps * 2 * math.sin(n * math.pi * (k + 0.5) / steps)
                  * math.sin(m * math.pi * (k + 0.5) / steps) for k in range(steps)) / steps
    return 0.5 + 2 * math.sqrt(w * (1 - w)) * math.cos(phase) * overlap


def test_opened_from_the_explorer_and_back():
    s = lab(5).dump("lab")
    ex.press(s, BACK).dump("back")
    r = run(s)
    check_eq((r.dump("lab")["screen"], r.dump("back")["screen"]), ("box-lab", "box-explorer"),
             "the screens")
    check(any(t.text.startswith("weights 0.5 and 0.5,  L = 0.5 nm") for t in r.texts),
          "the explorer's width comes along")


def test_states_and_weights_hold_at_their_ends():
    s = lab().dump("start")
    ex.press(s, N_DOWN).dump("n_low")
    ex.press(s, N_UP, 6).dump("n_high")
    ex.press(s, M_UP, 5).dump("m_high")
    ex.press(s, W_UP, 6).dump("w_high")
    ex.press(s, W_DOWN, 11).dump("w_low")
    r = run(s)
    got = [(r.dump(k)["n"], r.dump(k)["m"], r.dump(k)["weight_n"])
           for k in ("start", "n_low", "n_high", "m_high", "w_high", "w_low")]
    check_eq(got, [(1, 2, 0.5), (1, 2, 0.5), (6, 2, 0.5), (6, 6, 0.5), (6, 6, 1.0),
                   (6, 6, 0.0)], "n, m and the weight")
    check_eq(ex.limit_sounds(r), 5, "a limit sound for each step past an end")


def test_the_mean_position_moves_with_the_mix():
    """The mix 1 and 2 at the weight 0.7: a period in 60 frames; the mean follows the
    formula each frame. The mix 1 and 3 keeps its mean at the middle."""
    s = ex.press(lab(), W_UP, 2)
    for k in range(1, 31):
        s.polls(1).dump("f%d" % k)
    ex.press(s, M_UP).polls(10).dump("odd_even")
    r = run(s)
    for k in (1, 15, 30):
        d = r.dump("f%d" % k)
        want = mean_position(1, 2, 0.7, 2 * math.pi * d["frame"] / 60)
        check(abs(d["mean_position"] - want) < 1e-5,
              "frame %d: <x> %r, expected %r" % (d["frame"], d["mean_position"], want))
    check(r.dump("f15")["frame"] - r.dump("f1")["frame"] == 14, "one frame a poll")
    d = r.dump("odd_even")
    check_eq((d["m"], d["mean_position"]), (3, 0.5), "1 and 3: the mean at the middle")


def test_measuring_builds_up_the_density_not_the_flat_line():
    """The state 1 alone (weight 1): 2000 detections in 30 bins follow 2 sin^2(pi x / L);
    the middle third holds about 61 % of them, where a classical particle would spend a
    third of its time."""
    s = ex.press(lab(), W_UP, 5)
    ex.press(s, MEASURE).polls(499).dump("measured")
    ex.press(s, MEASURE).dump("stopped").polls(10).dump("still")
    ex.press(s, MEASURE).dump("afresh")
    r = run(s)
    d = r.dump("measured")
    bins = [int(b) for b in d["bins"].split()]
    check_eq((d["measuring"], d["detections"], sum(bins)), ("yes", 2000, 2000), "2000 found")
    middle = sum(bins[10:20]) / 2000
    want = 1 / 3 + math.sin(2 * math.pi / 3) / math.pi  # the share of 2 sin^2 over the middle
    check(abs(middle - want) < 0.04, "the middle third: %.3f, |psi|^2 gives %.3f" % (middle, want))
    edges = (sum(bins[:3]) + sum(bins[27:])) / 2000
    check(edges < 0.03, "few near the walls: %.3f" % edges)
    stopped = r.dump("stopped")
    check_eq((stopped["measuring"], r.dump("still")["detections"]),
             ("no", stopped["detections"]), "stopped, the detections stay")
    check_eq((r.dump("afresh")["measuring"], r.dump("afresh")["detections"]), ("yes", 4),
             "Measure again starts afresh")


def test_pictures_at_the_ends():
    for name, presses in (("start", []), ("six_one", [(N_UP, 5), (M_DOWN, 1)]),
                          ("measured", [(MEASURE, 1)])):
        s = lab()
        for slot, times in presses:
            ex.press(s, slot, times)
        r = run(s.polls(30).look(name))
        img = r.snap(name)
        check(img.count(4, 30, 52, 322, 178) > 250, "%s: |psi|^2 in the box" % name)
        check(img.count(1, 373, 70, 622, 180) > 150, "%s: the mean's trace" % name)
        check(img.count(4, 31, 234, 322, 343) > 200, "%s: |psi|^2 over the histogram" % name)
        if name == "measured":
            check(img.count(9, 31, 234, 322, 343) > 200, "%s: the histogram's bars" % name)


scenario.main()
