# SPDX-License-Identifier: GPL-2.0-or-later
"""The spectroscope, opened from the hydrogen explorer: the lamp with every line of the
levels 1 to 7 or only the chosen ones, cold hydrogen absorbing only from the ground level
(and hot from level 2 as well), the Lyman limit at 13.6 eV, Balmer's visible lines in the
eyepiece, and clearing the chosen lines here clears them in the explorer."""

import explorer_steps as ex
import scenario
from scenario import check, check_eq, run

PAGE = ex.Page(["2", "2"], "HYDROGEN ATOMS", "BOHR'S MODEL OF HYDROGEN", 2, "hydrogen-explorer")
UPPER_UP, SPECTRA = 1, 7  # on the explorer's panel
LAMP, GAS, CLEAR, BACK = 1, 2, 3, 8
# Balmer's visible lines in air (nm), from n = 3 to 7, and where the eyepiece puts them.
BALMER_AIR = {3: 656.28, 4: 486.13, 5: 434.05, 6: 410.17, 7: 397.01}


def eyepiece_x(nm):
    return 40 + round((nm - 380) / (750 - 380) * 575)


def test_lamp_and_gas():
    s = ex.press(PAGE.explorer(), UPPER_UP)  # keeps 3 to 2 and 4 to 2
    ex.press(s, SPECTRA).dump("all").snap("all")
    ex.press(s, LAMP).dump("chosen").snap("chosen")
    ex.press(s, GAS).dump("hot")
    r = run(s)
    d = r.dump("all")
    check_eq((d["screen"], d["lamp"], d["gas"], d["lines_chosen"]),
             ("hydrogen-spectroscope", "all lines", "cold", 2), "as it opens")
    check_eq((d["emission_lines"], d["absorption_lines"]), (21, 6),
             "21 lines among 7 levels; cold gas absorbs only the 6 from level 1")
    check(abs(d["ionisation_ev"] - 13.598) < 0.001 and abs(d["lyman_limit_nm"] - 91.175) < 0.01,
          "ionisation at the Lyman limit: %r" % d)
    check_eq(r.dump("chosen")["emission_lines"], 2, "the lamp with the chosen lines")
    check_eq(r.dump("hot")["absorption_lines"], 11, "hot gas absorbs from level 2 as well")
    for name, shown in (("all", (3, 4, 5, 6, 7)), ("chosen", (3, 4))):
        img = r.snap(name)
        for n, nm in BALMER_AIR.items():
            lit = img.px(eyepiece_x(nm), 276) != 15
            check_eq(lit, n in shown, "%s: the eyepiece's line from %d at %.1f nm" % (name, n, nm))


def test_clearing_here_clears_the_explorers_lines():
    s = ex.press(PAGE.explorer(), UPPER_UP, 2)
    ex.press(s, SPECTRA).dump("before")
    ex.press(s, CLEAR).dump("cleared")
    ex.press(s, BACK).dump("back")
    r = run(s)
    check_eq(r.dump("before")["lines_chosen"], 3, "three jumps chosen")
    check_eq(r.dump("cleared")["lines_chosen"], 0, "cleared")
    check_eq((r.dump("back")["screen"], r.dump("back")["lines_kept"]), ("hydrogen-explorer", 1),
             "the explorer keeps only the jump shown")


def level_xy(n):
    return 335 + 42 * (n - 1), 320


def test_two_levels_clicked_choose_a_jump():
    s = ex.press(ex.press(PAGE.explorer(), SPECTRA), LAMP)
    s.click(*level_xy(5)).dump("first")
    s.click(*level_xy(5)).dump("let_go")
    s.click(*level_xy(1)).click(*level_xy(3)).dump("chosen")
    s.click(*level_xy(3)).click(*level_xy(1)).dump("again")
    r = run(s)
    check_eq((r.dump("first")["first_level"], r.dump("first")["lines_chosen"]), (5, 1),
             "the first level waits for the second")
    check_eq(r.dump("let_go")["first_level"], 0, "the same level twice lets it go")
    d = r.dump("chosen")
    check_eq((d["first_level"], d["lines_chosen"], d["emission_lines"]), (0, 2, 2),
             "levels 1 and 3 add Lyman beta to the lamp's chosen lines")
    check("Last chosen: n = 3 to 1,  102.57 nm in vacuum,  12.088 eV" in [t.text for t in r.texts],
          "its readout")
    check_eq(r.dump("again")["lines_chosen"], 2, "a jump chosen twice is one line")


scenario.main()
