# SPDX-License-Identifier: GPL-2.0-or-later
"""The Compton experiment: opened from the explorer with its X-ray and left by Back; the
detector stepped from 0 to 180 degrees and dragged round the target; the spectrum's two
lines at lambda and lambda' where the screen draws them; the momentum triangle closing
p = p' + p_e; the energy budget E = E' + KE; the pictures at the ends."""

import math

import explorer_steps as ex
import scenario
from scenario import check, check_eq, run

PAGE = ex.Page(["1", "1", "4"], "COMPTON EFFECT", "COMPTON  SCATTERING", 2, "compton-explorer")
DETECTOR, SHORTER = 3, 6
UP, DOWN, BACK = 1, 5, 8
COMPTON_PM = 2.42631024
TARGET = (160, 170)


def lab(shorter=0):
    return ex.press(ex.press(PAGE.explorer(), SHORTER, shorter), DETECTOR)


def test_opened_with_the_explorers_x_ray_and_back():
    s = lab(1).dump("lab")
    ex.press(s, BACK).dump("back")
    r = run(s)
    check_eq((r.dump("lab")["screen"], r.dump("lab")["wavelength_pm"], r.dump("back")["screen"]),
             ("compton-detector", 22.0, "compton-explorer"), "the screens and the X-ray")


def test_the_detector_from_0_to_180_degrees_with_its_physics():
    s = lab().dump("start")
    ex.press(s, DOWN, 18).dump("zero")
    ex.press(s, DOWN).dump("zero_again")
    ex.press(s, UP, 9).dump("forty_five")
    ex.press(s, UP, 27).dump("back")
    ex.press(s, UP).dump("back_again")
    r = run(s)
    names = ("start", "zero", "zero_again", "forty_five", "back", "back_again")
    check_eq([r.dump(n)["angle_deg"] for n in names], [90, 0, 0, 45, 180, 180], "angles")
    check_eq(ex.limit_sounds(r), 2, "limit sounds past 0 and 180")
    for n in names:
        d = r.dump(n)
        theta = math.radians(d["angle_deg"])
        check(abs(d["shifted_pm"] - d["wavelength_pm"] - COMPTON_PM * (1 - math.cos(theta)))
              < 1e-6, "%s: the shift" % n)
        e, e2, ke = d["photon_kev"], d["scattered_kev"], d["electron_kev"]
        check(abs(e - e2 - ke) < 1e-6, "%s: E = E' + KE" % n)
        pe = math.sqrt(e * e + e2 * e2 - 2 * e * e2 * math.cos(theta))
        check(abs(d["electron_kev_per_c"] - pe) < 1e-6, "%s: p_e closes the triangle" % n)
        check(abs(pe * pe - (ke * ke + 2 * ke * 510.99895)) < 1e-3 * (1 + pe * pe),
              "%s: the electron's momentum and energy agree" % n)


def test_the_spectrum_shows_both_lines():
    """The window runs from lambda - 1 to lambda + 6 pm over x 360 to 624: at 135 degrees
    the blue curve peaks over lambda and over lambda', and between them lies low."""
    r = run(ex.press(lab(), UP, 9).look("d"))
    d, img = r.dump("d"), r.snap("d")
    lam = d["wavelength_pm"]

    def x_of(pm):
        return 360 + round((pm - (lam - 1)) / 7 * 264)

    def top(x):
        ys = [y for y in range(70, 207) if img.px(x, y) == 1]
        return min(ys) if ys else 999

    for name, pm in (("lambda", lam), ("lambda'", d["shifted_pm"])):
        x = x_of(pm)
        check(min(top(x - 1), top(x), top(x + 1)) < 170, "a line at %s (x %d)" % (name, x))
    middle = x_of((lam + d["shifted_pm"]) / 2)
    check(top(middle) > 200, "little between the two lines")


def test_a_drag_moves_the_detector_round_the_target():
    x, y = TARGET
    s = lab().mouse(x + 80, y, 1).polls(1).dump("ahead").mouse(x, y - 80, 1).polls(1)
    s.dump("up").mouse(x - 80, y - 80, 1).polls(1).dump("back_up").mouse(x - 80, y + 40, 1)
    r = run(s.polls(1).dump("below").mouse(0, 0, 0))
    check_eq([r.dump(n)["angle_deg"] for n in ("ahead", "up", "back_up", "below")],
             [0, 90, 135, 153], "angles by the drag")


def test_pictures_at_the_ends():
    for name, shorter, presses in (("mo_zero", 0, (DOWN, 18)), ("mo_back", 0, (UP, 18)),
                                   ("gamma_mid", 2, (UP, 0))):
        r = run(ex.press(lab(shorter), *presses).look(name))
        img = r.snap(name)
        check(img.count(1, 361, 70, 624, 205) > 150, "%s: the spectrum" % name)
        photon = img.count(4, 40, 236, 320, 340) + img.count(12, 40, 236, 320, 340)
        check(photon > 40, "%s: the photon's momenta" % name)
        check(img.count(4, 340, 292, 620, 302) > 2000, "%s: the energy bar" % name)


scenario.main()
