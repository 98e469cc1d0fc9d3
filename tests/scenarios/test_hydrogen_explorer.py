# SPDX-License-Identifier: GPL-2.0-or-later
"""The hydrogen transitions explorer: reached from BOHR'S MODEL OF HYDROGEN by key and by
click, both levels stepped to their ends, the photon of every jump against the Rydberg
formula, emission and absorption, the lines kept on the wavelength axis until cleared,
and the pictures at the ends and in the middle."""

import math
import re

import explorer_steps as ex
import scenario
from scenario import check, check_eq, run

PAGE = ex.Page(["2", "2"], "HYDROGEN ATOMS", "BOHR'S MODEL OF HYDROGEN", 2, "hydrogen-explorer")
UPPER_UP, LOWER_UP, SWITCH, CLEAR, UPPER_DOWN, LOWER_DOWN = 1, 2, 3, 4, 5, 6
SERIES = {1: "Lyman", 2: "Balmer", 3: "Paschen", 4: "Brackett", 5: "Pfund", 6: "Humphreys"}
RYDBERG_H = 10967758.34  # per metre, with the proton's recoil
HC = 1239.841984  # eV nm

# Where the screen puts a line: a logarithmic axis from 90 nm (x 40) to 2000 nm (x 560),
# and past a break from 2 um (x 574) to 13 um (x 624), the lines standing on y 320.
def axis_x(nm):
    if nm <= 2000:
        return 40 + round(math.log(nm / 90) / math.log(2000 / 90) * 520)
    return 574 + round(math.log(nm / 2000) / math.log(13000 / 2000) * 50)


# The levels on a logarithmic energy scale: |E| goes as 1 / n^2, so the levels stand at
# equal steps of log n, the ground at y 250 and n = 7 at y 96.
def level_y(n):
    return 250 - round(math.log(n) / math.log(7) * 154)


COLOUR = {"ultraviolet": 8, "infrared": 8, "violet": 13, "blue": 1, "cyan": 3, "green": 2,
          "red": 4}


def rydberg_nm(upper, lower):
    return 1e9 / (RYDBERG_H * (1 / lower ** 2 - 1 / upper ** 2))


def to_jump(upper, lower):
    """From the start (3 to 2): the lower level down to 1, the upper to its value, then
    the lower up to its value (which never pushes the upper)."""
    s = PAGE.explorer()
    ex.press(s, LOWER_DOWN)
    ex.press(s, UPPER_UP if upper > 3 else UPPER_DOWN, abs(upper - 3))
    return ex.press(s, LOWER_UP, lower - 1)


def test_reached_from_its_page():
    ex.check_reached_from_its_page(PAGE)


def test_help_sound_and_ways_back():
    ex.check_help_and_ways_back(PAGE, 'The hydrogen transitions explorer')


def test_arrows_on_the_grid_and_plus_and_minus():
    ex.check_grid_and_steps(PAGE, 'upper', UPPER_UP, UPPER_DOWN)


def test_upper_level_from_2_to_7():
    r = ex.check_steps_hold_at_both_ends(PAGE, "upper", UPPER_UP, UPPER_DOWN, 3, 2, 7)
    # Lowering the upper level onto the lower one takes the lower one down too.
    check_eq((r.dump("low")["lower"], r.dump("high")["lower"]), (1, 1), "lower level at 2 and 7")


def test_lower_level_from_1_to_upper_minus_1():
    r = ex.check_steps_hold_at_both_ends(PAGE, "lower", LOWER_UP, LOWER_DOWN, 2, 1, 6)
    # Raising the lower level onto the upper one takes the upper one up, up to 7.
    check_eq([r.dump(n)["upper"] for n in ("start", "low", "high", "high_again")], [3, 3, 7, 7],
             "upper level as the lower one is stepped")


def test_every_jump_against_the_rydberg_formula():
    s = PAGE.explorer()
    ex.press(s, LOWER_DOWN)
    ex.press(s, UPPER_DOWN)  # 2 to 1
    names = []
    for upper in range(2, 8):
        for lower in range(1, upper):
            names.append(((upper, lower), "j%d%d" % (upper, lower)))
            s.dump(names[-1][1])
            if lower < upper - 1:
                ex.press(s, LOWER_UP)
        if upper < 7:
            ex.press(s, LOWER_DOWN, upper - 2)
            ex.press(s, UPPER_UP)
    r = run(s)
    for (upper, lower), name in names:
        d = r.dump(name)
        what = "%d to %d" % (upper, lower)
        check_eq((d["upper"], d["lower"], d["series"], d["mode"]),
                 (upper, lower, SERIES[lower], "emission"), what)
        want = rydberg_nm(upper, lower)
        # The fine structure moves the lines by a few parts in a million at most.
        check(abs(d["vacuum_nm"] - want) < 2e-5 * want,
              "%s: %r nm, the formula gives %r" % (what, d["vacuum_nm"], want))
        check(abs(d["photon_ev"] * d["vacuum_nm"] - HC) < 1e-6, what + ": E = hc / lambda")
        visible = lower == 2
        check_eq(d["seen_as"] in ("ultraviolet", "infrared"), not visible, what + " seen as")
        if visible:
            shift = (d["vacuum_nm"] - d["air_nm"]) / d["vacuum_nm"]
            check(2.7e-4 < shift < 2.9e-4, "%s: air shortens it by %r" % (what, shift))
        else:
            check_eq(d["air_nm"], None, what + ": no air wavelength off the visible band")
    check_eq(r.dump("j32")["seen_as"], "red", "H-alpha is red")
    check_eq(r.dump("j72")["seen_as"], "violet", "7 to 2 is violet")
    check_eq(r.dump("j21")["seen_as"], "ultraviolet", "Lyman alpha")
    check_eq(r.dump("j43")["seen_as"], "infrared", "Paschen alpha")


def test_emission_and_absorption_share_the_line():
    s = ex.press(PAGE.explorer().dump("emitted"), SWITCH).dump("absorbed")
    ex.press(s, SWITCH).dump("again")
    r = run(s)
    modes = [r.dump(n)["mode"] for n in ("emitted", "absorbed", "again")]
    check_eq(modes, ["emission", "absorption", "emission"], "the switch")
    check_eq(r.dump("absorbed")["vacuum_nm"], r.dump("emitted")["vacuum_nm"], "same wavelength")
    check_eq(r.dump("absorbed")["lines_kept"], 1, "one line for the pair of levels")
    check("Absorption:  n = 2  to  n = 3" in [t.text for t in r.texts], "absorption readout")


def test_lines_are_kept_until_cleared():
    s = to_jump(3, 2).snap("one")             # H-alpha
    ex.press(s, UPPER_UP).snap("two")          # H-beta, H-alpha kept
    ex.press(s, UPPER_UP).dump("three").snap("three")
    ex.press(s, CLEAR).dump("cleared").snap("cleared")
    r = run(s)
    alpha, beta, gamma = (axis_x(rydberg_nm(u, 2)) for u in (3, 4, 5))
    # A kept line stands 28 pixels, the current one 40, both in the colour of the light.
    check_eq(r.snap("one").colours(alpha, 285, alpha, 290), {4}, "H-alpha, current, in red")
    check_eq(r.snap("two").colours(alpha, 300, alpha, 310), {4}, "H-alpha kept")
    check_eq(r.snap("two").colours(alpha, 282, alpha, 288), {0}, "kept lines are shorter")
    check_eq(r.snap("two").colours(beta, 285, beta, 290), {3}, "H-beta, current, in cyan")
    # Lyman beta too, passed on the way to H-alpha
    check_eq(r.dump("three")["lines_kept"], 4, "lines kept")
    check_eq(r.dump("cleared")["lines_kept"], 1, "after Clear")
    img = r.snap("cleared")
    check_eq((img.colours(alpha, 300, alpha, 310), img.colours(beta, 300, beta, 310)),
             ({0}, {0}), "Clear takes the old lines off the axis")
    check_eq(img.colours(gamma, 285, gamma, 290), {13}, "the current line stays (violet)")


def test_lines_past_2_micrometres_stay_on_the_axis_end():
    """7 to 6 (12.4 um), then 7 to 5 (4.65 um) and 6 to 5 (7.46 um): each stays drawn on
    the compressed end beyond the break after the next is chosen."""
    s = to_jump(7, 6).snap("one")
    ex.press(s, LOWER_DOWN).snap("two")
    ex.press(s, UPPER_DOWN).dump("three").snap("three")
    r = run(s)
    check_eq((r.dump("three")["upper"], r.dump("three")["lower"]), (6, 5), "the last jump")
    for upper, lower in ((7, 6), (7, 5)):
        x = axis_x(rydberg_nm(upper, lower))
        check(574 <= x <= 624 and r.snap("three").count(8, x - 1, 300, x + 1, 318) > 15,
              "%d to %d kept at x %d past the break" % (upper, lower, x))
    check(any(t.text.endswith(": beyond the axis's break.") for t in r.texts),
          "the readout says where the line went")


def test_two_clicked_levels_make_the_jump():
    """A click on a level marks it, a click on another makes the jump between them (either
    order), a second click on the marked level unmarks it; the photon's energy is the
    difference of the two level energies shown, to the digits shown."""
    s = PAGE.explorer()
    for n in (7, 4):
        s.click(100, level_y(n))
    s.dump("seven_four").click(100, level_y(1)).dump("marked").click(100, level_y(1))
    s.dump("unmarked").click(100, level_y(6)).click(100, level_y(5)).dump("six_five")
    s.click(100, 235).dump("between")  # no level there
    r = run(s)
    got = [(r.dump(n)["upper"], r.dump(n)["lower"], r.dump(n)["picked_level"])
           for n in ("seven_four", "marked", "unmarked", "six_five", "between")]
    check_eq(got, [(7, 4, 0), (7, 4, 1), (7, 4, 0), (6, 5, 0), (6, 5, 0)],
             "upper, lower and the marked level after the clicks")
    check_shown_energies_subtract(r, ((7, 4), (6, 5)))


def check_shown_energies_subtract(r, jumps):
    """The two level energies of each jump as the readouts show them, subtracted, give the
    photon's energy as shown, to the same digits."""
    texts = [t.text for t in r.texts]
    for upper, lower in jumps:
        levels = [t for t in texts if t.startswith("E%d = " % upper) and "E%d = " % lower in t]
        check(levels, "%d to %d: the level energies shown" % (upper, lower))
        m = re.match(r"E\d = (-[\d.]+) eV +E\d = (-[\d.]+) eV$", levels[-1])
        e_upper, e_lower = m.group(1), m.group(2)
        decimals = len(e_upper.split(".")[1])
        want = "Photon energy:  %.*f eV" % (decimals, float(e_upper) - float(e_lower))
        check(decimals >= 3 and want in texts,
              "%d to %d: %s and %s give %r" % (upper, lower, e_upper, e_lower, want))


def test_every_shown_jump_subtracts_to_its_photon():
    s = PAGE.explorer()
    for upper, lower in ((2, 1), (7, 1), (3, 2), (5, 3), (7, 6), (4, 3), (6, 2)):
        s.click(100, level_y(upper)).click(100, level_y(lower))
    check_shown_energies_subtract(run(s), ((2, 1), (7, 1), (3, 2), (5, 3), (7, 6), (4, 3), (6, 2)))


def test_pictures_at_the_ends_and_in_the_middle():
    # Lyman alpha (both at their lowest), the start, 7 to 1 and 7 to 6 (both at the top),
    # and an absorption.
    shots = {"lowest": to_jump(2, 1), "middle": PAGE.explorer(), "seven_one": to_jump(7, 1),
             "highest": to_jump(7, 6), "absorbed": ex.press(to_jump(5, 2), SWITCH)}
    for name, s in shots.items():
        r = run(s.snap(name).dump(name))
        img, d = r.snap(name), r.dump(name)
        # The jump on the level diagram: a thick line at x 140 between the two levels,
        # in the colour of the light (grey where the eye sees none).
        top, bottom = level_y(d["upper"]), level_y(d["lower"])
        if bottom - top > 4:
            check_eq(img.colours(140, top + 2, 140, bottom - 2), {COLOUR[d["seen_as"]]},
                     "%s: the jump's line" % name)
        ground = 15 if d["lower"] == 1 else 8  # the levels of the jump in black, the rest grey
        check(img.count(ground, 40, 250, 170, 250) > 120, "%s: the ground level" % name)
        check(img.count(15, 40, 316, 560, 322) > 480, "%s: the wavelength axis" % name)
        x = axis_x(d["vacuum_nm"])
        # The current line, three pixels wide: solid when emitted, dotted when absorbed.
        gaps = img.count(0, x - 1, 282, x + 1, 318)
        check(gaps < 10 if d["mode"] == "emission" else 30 < gaps < 80,
              "%s: its line at x %d (%d gaps)" % (name, x, gaps))
    check_eq(run(shots["highest"].dump("d")).dump("d")["series"], "Humphreys", "7 to 6")


scenario.main()
