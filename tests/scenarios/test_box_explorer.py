# SPDX-License-Identifier: GPL-2.0-or-later
"""The particle in a box explorer: reached from its page by key and by click, n, the
width and the view stepped to both ends, the readouts against values worked out here,
the mix of two states sloshing with its period (the picture mirrored after half a
period and back after a whole one), the still views not moving, help and ways back."""

import math

import explorer_steps as ex
import scenario
from scenario import check, check_eq, run

PAGE = ex.Page(["1", "4"], "SCHRODINGER EQUATION", "PARTICLE IN A BOX", 3, "box-explorer")
HIGHER, WIDER, NEXT_VIEW, LOWER, NARROWER, PREVIOUS_VIEW = 1, 2, 3, 5, 6, 7
H, ME, E, C = 6.62607015e-34, 9.1093837015e-31, 1.602176634e-19, 299792458.0
BOX = (30, 52, 322, 222)  # the inside of the box on the screen


def level_ev(n, width_nm):
    return n * n * H * H / (8 * ME * (width_nm * 1e-9) ** 2) / E


def test_reached_from_its_page():
    ex.check_reached_from_its_page(PAGE)


def test_help_sound_and_ways_back():
    ex.check_help_and_ways_back(PAGE, 'The particle in a box explorer')


def test_arrows_on_the_grid_and_plus_and_minus():
    ex.check_grid_and_steps(PAGE, 'n', HIGHER, LOWER)


def test_keys_press_the_buttons():
    ex.check_keys_press_the_buttons(PAGE, "n", 1, 3)


def test_n_width_and_view_hold_at_their_ends():
    ex.check_steps_hold_at_both_ends(PAGE, "n", HIGHER, LOWER, 1, 1, 6)
    ex.check_steps_hold_at_both_ends(PAGE, "width_nm", WIDER, NARROWER, 1.0, 0.1, 2.0, step=0.1)
    s = PAGE.explorer().dump("v0")
    ex.press(s, PREVIOUS_VIEW).dump("v0_again")
    ex.press(s, NEXT_VIEW).dump("v1")
    ex.press(s, NEXT_VIEW).dump("v2")
    ex.press(s, NEXT_VIEW).dump("v2_again")
    r = run(s)
    check_eq([r.dump(n)["view"] for n in ("v0", "v0_again", "v1", "v2", "v2_again")],
             ["psi", "psi", "probability", "superposition", "superposition"], "views stepped")
    check_eq(ex.limit_sounds(r), 2, "limit sounds past the first and the last view")


def test_readouts_against_the_levels():
    for n_steps, width_steps in ((0, 0), (1, 0), (5, -9), (2, -5), (5, 10), (3, 7)):
        s = PAGE.explorer()
        ex.press(s, HIGHER, n_steps)
        ex.press(s, WIDER if width_steps > 0 else NARROWER, abs(width_steps)).dump("d")
        d = run(s).dump("d")
        n, width = d["n"], d["width_nm"]
        check_eq((n, round(width * 10)), (1 + n_steps, 10 + width_steps), "n and width")
        check(abs(d["energy_ev"] - level_ev(n, width)) < 1e-6 * level_ev(n, width),
              "E(%d) at %g nm: %r" % (n, width, d["energy_ev"]))
        if n == 1:
            check_eq((d["photon_ev"], d["photon_nm"]), (None, None), "no drop from n = 1")
            lower, upper = 1, 2
        else:
            drop = level_ev(n, width) - level_ev(n - 1, width)
            check(abs(d["photon_ev"] - drop) < 1e-6 * drop, "photon of the drop from %d" % n)
            nm = H * C / (drop * E) * 1e9
            check(abs(d["photon_nm"] - nm) < 1e-5 * nm, "its wavelength %r, %r" % (d["photon_nm"], nm))
            lower, upper = n - 1, n
        period = H / ((level_ev(upper, width) - level_ev(lower, width)) * E) * 1e15
        check_eq((d["mix_lower"], d["mix_upper"]), (lower, upper), "the mixed states")
        check(abs(d["period_fs"] - period) < 1e-6 * period, "period %r, %r" % (d["period_fs"], period))


def tops(img):
    """The highest red pixel of each column inside the box (None where there is none)."""
    x0, y0, x1, y1 = BOX
    out = []
    for x in range(x0 + 1, x1):
        ys = [y for y in range(y0 + 20, y1) if img.px(x, y) == 4]  # under the name
        out.append(min(ys) if ys else None)
    return out


def test_the_mix_sloshes_with_its_period():
    s = ex.press(PAGE.explorer(), HIGHER)                 # n = 2: the mix of 1 and 2
    ex.press(s, NEXT_VIEW, 2).polls(10).look("t0")
    s.polls(30).look("half").polls(30).look("whole")
    r = run(s)
    t0, half, whole = r.dump("t0"), r.dump("half"), r.dump("whole")
    check_eq((t0["view"], t0["mix_lower"], t0["mix_upper"]), ("superposition", 1, 2), "the mix")
    check_eq((half["frame"] - t0["frame"], whole["frame"] - t0["frame"]), (30, 60),
             "one frame a poll")
    check(abs(half["time_fs"] - t0["time_fs"] - t0["period_fs"] / 2) < 1e-9,
          "half a period of time passed: %r" % (half["time_fs"] - t0["time_fs"]))
    check(abs(half["left_half"] - (1 - t0["left_half"])) < 1e-9,
          "after half a period the halves have swapped: %r, %r" % (t0["left_half"],
                                                                    half["left_half"]))
    check(abs(whole["left_half"] - t0["left_half"]) < 1e-9, "back after a whole period")
    a, b, c = tops(r.snap("t0")), tops(r.snap("half")), tops(r.snap("whole"))
    check_eq(c, a, "the picture after a whole period")
    mirrored = b[::-1]
    off = [i for i, (p, q) in enumerate(zip(a, mirrored))
           if p is None or q is None or abs(p - q) > 1]
    check(len(off) <= 3, "after half a period the picture is mirrored (%d columns off)" % len(off))
    check(a != b, "the picture moves")


def test_still_views_do_not_move():
    s = ex.press(PAGE.explorer(), HIGHER, 2).look("psi").polls(20).look("psi_later")
    ex.press(s, NEXT_VIEW).look("prob").polls(20).look("prob_later")
    r = run(s)
    for a, b in (("psi", "psi_later"), ("prob", "prob_later")):
        check_eq(r.dump(b)["frame"], 0, "no motion in the %s view" % a)
        check_eq(r.snap(a).region(*BOX), r.snap(b).region(*BOX), "the %s view stays" % a)
    psi, prob = r.snap("psi"), r.snap("prob")
    # psi(3) crosses its baseline twice inside the box; |psi(3)|^2 has three humps on its own
    check(psi.count(1, *BOX) > 250 and prob.count(1, *BOX) > 250, "the curves are drawn")
    check(prob.count(1, 30, 52, 322, 130) < psi.count(1, 30, 52, 322, 130),
          "|psi|^2 sits low in the box, psi reaches above its middle")


def energy_y(ev):
    """The level diagram's fixed logarithmic axis: 0.05 eV at y 218 to 2 keV at y 62."""
    return 218 - round(math.log10(ev / 0.05) / math.log10(2000 / 0.05) * 156)


def red_rows(img):
    return sorted({y for y in range(50, 222) for x in range(362, 418) if img.px(x, y) == 4})


def test_levels_on_a_fixed_log_axis_with_the_current_one_marked():
    """Each marked level where its energy lies on the fixed axis: n = 6 at 36 times n = 1,
    and halving the width lifts a level four times, 20 or 21 pixels, at every width."""
    s = PAGE.explorer().snap("n1")
    ex.press(s, HIGHER, 5).snap("n6")
    ex.press(s, NARROWER, 5).snap("n6_half")  # 1.0 to 0.5 nm
    ex.press(s, NARROWER, 4).snap("n6_tenth")  # 0.1 nm
    r = run(s)
    for name, n, width in (("n1", 1, 1.0), ("n6", 6, 1.0), ("n6_half", 6, 0.5),
                           ("n6_tenth", 6, 0.1)):
        rows = red_rows(r.snap(name))
        y = energy_y(level_ev(n, width))
        check(rows and min(rows) >= y - 2 and max(rows) <= y + 2,
              "%s: the marked level at y %d: %r" % (name, y, rows))
    rise = energy_y(level_ev(6, 1.0)) - energy_y(level_ev(6, 0.5))
    check(20 <= rise <= 21, "four times higher: %d pixels" % rise)


def test_the_mix_marks_both_its_states_and_states_its_slow_down():
    s = ex.press(PAGE.explorer(), HIGHER, 3)  # n = 4: the mix of 3 and 4
    ex.press(s, NEXT_VIEW, 2).look("mix")
    r = run(s)
    d, rows = r.dump("mix"), red_rows(r.snap("mix"))
    for n in (3, 4):
        y = energy_y(level_ev(n, 1.0))
        check(any(abs(row - y) <= 1 for row in rows), "level %d marked at y %d" % (n, y))
    want = 2.0 / (d["period_fs"] * 1e-15)  # a period in two seconds on the screen
    check(abs(d["slow_down"] - want) < 1e-6 * want, "slow-down %r, expected %r"
          % (d["slow_down"], want))
    check(any(t.text.startswith("Slowed down ") for t in r.texts), "the factor stated")


def test_dragging_the_right_wall_sets_the_width():
    """A press on the right wall and a drag: 0.1 nm for every 8 pixels, held between 0.1
    and 2.0 nm; a drag that began inside the box does nothing."""
    s = PAGE.explorer().mouse(326, 150, 1).polls(1).mouse(286, 150, 1).polls(1).dump("narrower")
    s.mouse(20, 150, 1).polls(1).dump("narrowest").mouse(640 - 1, 150, 1).polls(1)
    s.dump("widest").mouse(639, 150, 0).polls(1).mouse(200, 150, 1).polls(1)
    s.mouse(100, 150, 1).polls(1).dump("inside").mouse(100, 150, 0)
    r = run(s)
    got = [r.dump(n)["width_nm"] for n in ("narrower", "narrowest", "widest", "inside")]
    check(all(abs(g - w) < 1e-9 for g, w in zip(got, [0.5, 0.1, 2.0, 2.0])),
          "widths after the drags: %r" % got)
    d = r.dump("narrower")
    check(abs(d["energy_ev"] - level_ev(1, 0.5)) < 1e-6 * d["energy_ev"], "E(1) at 0.5 nm")


scenario.main()
