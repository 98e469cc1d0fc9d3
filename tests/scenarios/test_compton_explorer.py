# SPDX-License-Identifier: GPL-2.0-or-later
"""The Compton scattering explorer: reached from its page by key and by click, the angle
stepped from 0 to 180 degrees and the three wavelengths, the readouts in the dump against
values worked out here, the picture at the ends and in the middle, help and ways back."""

import math

import explorer_steps as ex
import scenario
from scenario import check, check_eq, run

PAGE = ex.Page(["1", "1", "4"], "COMPTON EFFECT", "COMPTON  SCATTERING", 2, "compton-explorer")
LARGER, LONGER, SMALLER, SHORTER = 1, 2, 5, 6
H, C, ME, E = 6.62607015e-34, 299792458.0, 9.1093837015e-31, 1.602176634e-19


def test_reached_from_its_page():
    ex.check_reached_from_its_page(PAGE)


def test_help_sound_and_ways_back():
    ex.check_help_and_ways_back(PAGE, 'The Compton scattering explorer')


def test_arrows_on_the_grid_and_plus_and_minus():
    ex.check_grid_and_steps(PAGE, 'angle_deg', LARGER, SMALLER)


def test_keys_press_the_buttons():
    ex.check_keys_press_the_buttons(PAGE, "angle_deg", 90, 120)


def test_angle_from_0_to_180_degrees_in_15_degree_steps():
    ex.check_steps_hold_at_both_ends(PAGE, "angle_deg", LARGER, SMALLER, 90, 0, 180, step=15)


def test_three_wavelengths_and_their_limits():
    s = PAGE.explorer().dump("w0")
    ex.press(s, LONGER).dump("w0_again")
    ex.press(s, SHORTER).dump("w1")
    ex.press(s, SHORTER).dump("w2")
    ex.press(s, SHORTER).dump("w2_again")
    r = run(s)
    got = [r.dump(n)["wavelength_pm"] for n in ("w0", "w0_again", "w1", "w2", "w2_again")]
    check_eq(got, [71.1, 71.1, 22, 2.43, 2.43], "wavelengths stepped")
    check_eq(ex.limit_sounds(r), 2, "limit sounds past the longest and the shortest")
    check_eq([r.dump(n)["exaggeration"] for n in ("w0", "w1", "w2")], [10, 3, 1],
             "the stated exaggeration of the drawn change")


def test_readouts_against_the_momenta():
    for shorter, angle_steps in ((0, 0), (0, 6), (1, -3), (2, 3), (2, -6), (1, 6)):
        s = PAGE.explorer()
        ex.press(s, SHORTER, shorter)
        ex.press(s, LARGER if angle_steps > 0 else SMALLER, abs(angle_steps)).dump("d")
        d = run(s).dump("d")
        lam, theta = d["wavelength_pm"], math.radians(d["angle_deg"])
        check_eq(d["angle_deg"], 90 + 15 * angle_steps, "angle")
        shift = H / (ME * C) * 1e12 * (1 - math.cos(theta))
        e_in = H * C / (lam * 1e-12) / E / 1e3
        e_out = H * C / ((lam + shift) * 1e-12) / E / 1e3
        p_in, p_out = e_in, e_out  # momenta in keV/c
        recoil = math.degrees(math.atan2(p_out * math.sin(theta), p_in - p_out * math.cos(theta)))
        if d["angle_deg"] == 0:
            recoil = 90.0
        for field, want, tol in (("shift_pm", shift, 1e-6), ("scattered_pm", lam + shift, 1e-6),
                                 ("photon_kev", e_in, 1e-4), ("scattered_kev", e_out, 1e-4),
                                 ("electron_kev", e_in - e_out, 1e-4),
                                 ("recoil_deg", recoil, 1e-4)):
            check(abs(d[field] - want) < tol,
                  "%s at %g pm, %d degrees: %r, expected %r" % (field, lam, d["angle_deg"],
                                                               d[field], want))


def as_logged(text):
    """The text log's form of a text: in the font's own codes (theta 0xE9, degree 0xF8)."""
    return text.replace("θ", "\xe9").replace("°", "\xf8")


def test_the_scattered_wave_and_the_angle_stay_readable_at_the_ends():
    """From 165 degrees the scattered wave lies below the incoming one, not over it; below
    30 degrees the angle's label moves outside the waves and says its value."""
    s = PAGE.explorer()
    ex.press(s, SMALLER, 6).look("zero")
    ex.press(s, LARGER).look("fifteen")
    ex.press(s, LARGER, 10).look("one_sixty_five")
    ex.press(s, LARGER).look("back")
    r = run(s)
    texts = [t.text for t in r.texts]
    for angle in (0, 15):
        check(as_logged("θ = %d°" % angle) in texts, "the label at %d degrees" % angle)
    # Left of the hit point the incoming wave swings about y 146; straight back the
    # scattered one about y 160, and at 165 degrees it starts there and climbs across.
    check(r.snap("back").count(12, 90, 156, 165, 168) > 40, "180: the scattered wave beside")
    check(r.snap("one_sixty_five").count(12, 140, 153, 172, 168) > 20, "165: the wave below")
    check(r.snap("fifteen").count(12, 90, 156, 165, 168) == 0, "no such wave at 15 degrees")


def test_the_electrons_arrow_is_its_momentum():
    """p_e = sqrt(p^2 + p'^2 - 2 p p' cos theta); the arrow is 56 px for the photon's p."""
    for angle_steps in (-5, 0, 6):
        s = ex.press(PAGE.explorer(), LARGER if angle_steps > 0 else SMALLER, abs(angle_steps))
        d = run(s.dump("d")).dump("d")
        theta, lam = math.radians(d["angle_deg"]), d["wavelength_pm"]
        p, q = d["photon_kev"], d["scattered_kev"]
        want = math.sqrt(p * p + q * q - 2 * p * q * math.cos(theta))
        check(abs(d["electron_kev_per_c"] - want) < 1e-6,
              "%d degrees: p_e %r, expected %r" % (d["angle_deg"], d["electron_kev_per_c"], want))


def test_a_press_or_drag_aims_the_scattered_photon():
    """In the picture the angle points from the hit point (170, 146) to the pointer, above
    or below the axis alike, to the whole degree; on the chart (0 to 180 degrees over x 70
    to 600) the angle under the pointer."""
    s = PAGE.explorer().mouse(270, 46 + 100, 1).polls(1).dump("ahead")
    s.mouse(170, 86, 1).polls(1).dump("up").mouse(110, 206, 1).polls(1).dump("below_back")
    s.mouse(110, 206, 0).polls(1).mouse(335, 300, 1).polls(1).dump("chart").mouse(335, 300, 0)
    r = run(s.polls(1).dump("released"))
    want = [0, 90, 135, 90, 90]
    got = [r.dump(n)["angle_deg"] for n in ("ahead", "up", "below_back", "chart", "released")]
    check_eq(got, want, "angles set by the pointer")
    d = r.dump("below_back")
    shift = H / (ME * C) * 1e12 * (1 - math.cos(math.radians(135)))
    check(abs(d["shift_pm"] - shift) < 1e-6, "the shift at 135 degrees")


def test_pictures_at_the_ends_and_in_the_middle():
    s = PAGE.explorer().snap("mid")
    ex.press(s, SMALLER, 6).snap("zero")
    ex.press(s, LARGER, 12).snap("straight_back")
    ex.press(s, SHORTER, 2).snap("gamma_back")
    r = run(s)
    for name in ("mid", "zero", "straight_back", "gamma_back"):
        img = r.snap(name)
        check(img.count(4, 20, 130, 168, 162) > 60, "%s: the incoming wave" % name)
        check(img.count(12, 70, 262, 600, 344) > 100, "%s: the shift curve" % name)
        check(not (img.colours(0, 0, 639, 44) & {4, 12}), "%s: nothing drawn over the title" % name)
    mid = r.snap("mid")
    check(mid.count(12, 160, 52, 190, 120) > 40, "at 90 degrees the scattered wave goes up")
    check(mid.count(1, 180, 172, 240, 236) > 20, "at 90 degrees the electron recoils down right")
    check_eq(r.snap("zero").count(1, 180, 172, 240, 236), 0, "no recoil at 0 degrees")
    # the compared waves: longer scattered waves have fewer crests over the same length
    def crests(img, y):
        row = img.row(y, 40, 150)
        return sum(1 for a, b in zip(row, row[1:]) if a != b)
    check(crests(r.snap("zero"), 192 + 18) > crests(r.snap("gamma_back"), 192 + 18),
          "the scattered wave compared at 180 degrees is longer than at 0")


scenario.main()
