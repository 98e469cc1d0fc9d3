# SPDX-License-Identifier: GPL-2.0-or-later
"""The beam and detector, opened from the Rutherford explorer with its target and energy:
the detector stepped from 10 to 170 degrees, counts only while the beam is on, rates that
follow 1/sin^4(theta/2) within their statistics, a plum-pudding atom that sends nothing to
the detector, settings that clear the counts, and the way back with the shots kept."""

import math

import explorer_steps as ex
import scenario
from scenario import check, check_eq, run

PAGE = ex.Page(["3", "1"], "RUTHERFORD SCATTERING", "SCATTERING  ANGLE", 3,
               "rutherford-explorer")
BEAM = 7  # on the explorer's panel
NEXT_TARGET_EXPLORER = 3
UP, ENERGY_UP, TARGET, SWITCH, DOWN, ENERGY_DOWN, ATOM, BACK = 1, 2, 3, 4, 5, 6, 7, 8


def beam():
    return ex.press(PAGE.explorer(), BEAM)


def test_opened_with_the_explorers_target_and_back():
    s = ex.press(PAGE.explorer(), NEXT_TARGET_EXPLORER)
    ex.press(s, BEAM).dump("beam")
    ex.press(s, BACK).dump("back")
    r = run(s)
    d = r.dump("beam")
    check_eq((d["screen"], d["target"], d["energy_mev"], d["beam"], d["detector_deg"]),
             ("rutherford-beam", "silver", 5, "off", 40), "the beam as it opens")
    check_eq((r.dump("back")["screen"], r.dump("back")["target"]),
             ("rutherford-explorer", "silver"), "back to the same shot")


def test_detector_from_10_to_170_degrees():
    s = ex.press(beam().dump("start"), DOWN, 6).dump("low")
    ex.press(s, DOWN).dump("low_again")
    ex.press(s, UP, 32).dump("high")
    ex.press(s, UP).dump("high_again")
    r = run(s)
    check_eq([r.dump(n)["detector_deg"] for n in ("start", "low", "low_again", "high",
                                                  "high_again")],
             [40, 10, 10, 170, 170], "detector angles")
    check_eq(ex.limit_sounds(r), 2, "limit sounds past 10 and 170 degrees")


def test_a_click_or_drag_on_the_picture_moves_the_detector():
    # Seen from the foil at (170, 250): straight up is 90 degrees, up and back 135.
    s = beam().click(170, 125).dump("up")
    s.mouse(170, 125, 1).mouse(120, 200, 1).polls(1).dump("dragging").mouse(120, 200, 0).dump("dropped")
    s.click(320, 249).dump("forward")
    r = run(s)
    check_eq([r.dump(n)["detector_deg"] for n in ("up", "dragging", "dropped", "forward")],
             [90, 135, 135, 10], "the detector where the pointer put it")


def rate_at(steps_up, frames, seed, atom=False):
    s = beam()
    if atom:
        ex.press(s, ATOM)
    ex.press(s, UP if steps_up > 0 else DOWN, abs(steps_up))
    ex.press(s, SWITCH).polls(frames - 1).dump("d")
    return run(s, seed=seed).dump("d")


def test_counts_follow_rutherfords_law():
    # From 40 degrees: 20, 90 and 150 degrees, about 30 s of counting each.
    rates = {}
    for deg in (20, 90, 150):
        d = rate_at((deg - 40) // 5, 900, seed=deg)
        check_eq((d["detector_deg"], d["beam"]), (deg, "on"), "the detector at %d" % deg)
        n, expected = d["counts"], d["expected_per_s"] * d["seconds"]
        check(abs(n - expected) < 5 * math.sqrt(expected) + 1,
              "%d counted at %d degrees where %.1f are expected" % (n, deg, expected))
        rates[deg] = d["rate_per_s"]
    law = lambda deg: 1 / math.sin(math.radians(deg) / 2) ** 4
    for a, b in ((20, 90), (90, 150)):
        check(abs(rates[a] / rates[b] / (law(a) / law(b)) - 1) < 0.25,
              "rates at %d and %d degrees as 1/sin^4: %r" % (a, b, rates))


def test_plum_pudding_atoms_send_nothing_to_the_detector():
    d = rate_at(-6, 300, seed=2, atom=True)
    check_eq((d["atom"], d["detector_deg"], d["counts"]), ("plum-pudding", 10, 0),
             "no alpha turned by 10 degrees")


def test_no_counts_with_the_beam_off_and_settings_clear_them():
    s = beam().polls(30).dump("off")
    ex.press(s, SWITCH).polls(30).dump("on")
    ex.press(s, ENERGY_UP).dump("energy")
    ex.press(s, SWITCH).dump("off_again").polls(10).dump("off_later")
    r = run(s)
    check_eq((r.dump("off")["counts"], r.dump("off")["seconds"]), (0, 0), "beam off")
    check(r.dump("on")["counts"] > 100, "counting at 40 degrees with the beam on")
    check(r.dump("energy")["energy_mev"] == 6 and abs(r.dump("energy")["seconds"] - 1 / 30) < 1e-9,
          "a new energy clears the counts: one frame counted since")
    check_eq((r.dump("off_later")["beam"], r.dump("off_later")["seconds"]),
             ("off", r.dump("off_again")["seconds"]), "no time counted once the beam is off")


scenario.main()
