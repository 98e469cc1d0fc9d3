# SPDX-License-Identifier: GPL-2.0-or-later
"""The Rutherford scattering explorer: reached from SCATTERING ANGLE by key and by click,
impact parameter, energy and target stepped to their ends, the deflection and closest
approach of each shot against the formulas, the last six shots kept until cleared, the
angle against b with the current shot marked, and the pictures at the ends and in the
middle."""

import math

import explorer_steps as ex
import scenario
from scenario import check, check_eq, run

PAGE = ex.Page(["3", "1"], "RUTHERFORD SCATTERING", "SCATTERING  ANGLE", 3,
               "rutherford-explorer")
WIDER, FASTER, NEXT_TARGET, CLEAR, NARROWER, SLOWER, BEAM = 1, 2, 3, 4, 5, 6, 7
LIGHTER = NEXT_TARGET  # from gold, the next target is the next lighter
IMPACTS = [0, 2, 5, 10, 15, 20, 30, 40, 50, 70, 100, 150, 200]
TARGETS = {"gold": (79, 197), "silver": (47, 108), "aluminium": (13, 27)}
KE2 = 1.439964548  # MeV fm
CURRENT = 4  # the current shot's colour; older shots keep colours of their own
NUCLEUS = (250, 300)  # on the screen


def chart_xy(b, angle):
    """The angle-against-b chart: b 0 to 200 fm on x 432-620, 0 to 180 degrees on y 340-225."""
    return 432 + round(b / 200 * 188), 340 - round(angle / 180 * 115)


def test_reached_from_its_page():
    ex.check_reached_from_its_page(PAGE)


def test_help_sound_and_ways_back():
    ex.check_help_and_ways_back(PAGE, 'The Rutherford scattering explorer')


def test_arrows_on_the_grid_and_plus_and_minus():
    ex.check_grid_and_steps(PAGE, 'b_fm', WIDER, NARROWER)


def test_impact_parameter_from_0_to_200_fm():
    s = ex.press(PAGE.explorer().dump("start"), NARROWER, 6).dump("low")
    ex.press(s, NARROWER).dump("low_again")
    ex.press(s, WIDER, 12).dump("high")
    ex.press(s, WIDER).dump("high_again")
    r = run(s)
    got = [r.dump(n)["b_fm"] for n in ("start", "low", "low_again", "high", "high_again")]
    check_eq(got, [30, 0, 0, 200, 200], "impact parameters stepped")
    check_eq(ex.limit_sounds(r), 2, "limit sounds past 0 and 200 fm")
    check_eq(r.dump("low")["angle_deg"], 180, "a head-on shot comes straight back")


def test_energy_from_1_to_10_mev():
    ex.check_steps_hold_at_both_ends(PAGE, "energy_mev", FASTER, SLOWER, 5, 1, 10)


def test_targets_by_mass_and_round_again():
    s = PAGE.explorer().dump("gold")
    ex.press(s, NEXT_TARGET).dump("silver")
    ex.press(s, NEXT_TARGET).dump("aluminium")
    ex.press(s, NEXT_TARGET).dump("gold_again")
    r = run(s)
    names = ["gold", "silver", "aluminium", "gold_again"]
    check_eq([r.dump(n)["target"] for n in names], ["gold", "silver", "aluminium", "gold"],
             "targets")
    check_eq([r.dump(n)["Z"] for n in names], [79, 47, 13, 79], "their charges")
    check_eq(ex.limit_sounds(r), 0, "no limit: the targets go round")


def test_every_shot_against_the_formulas():
    # (impact steps from 30 fm, energy steps from 5 MeV, lighter targets)
    cases = [(0, 0, 0), (-6, 0, 0), (-5, 5, 2), (-6, 5, 2), (6, -4, 0), (3, 0, 1), (-4, -2, 1)]
    for db, de, lighter in cases:
        s = PAGE.explorer()
        ex.press(s, LIGHTER, lighter)
        ex.press(s, FASTER if de > 0 else SLOWER, abs(de))
        ex.press(s, WIDER if db > 0 else NARROWER, abs(db)).dump("d")
        d = run(s).dump("d")
        b, mev = IMPACTS[6 + db], 5 + de
        z, a = TARGETS[d["target"]]
        what = "%s at %d MeV, b %d fm" % (d["target"], mev, b)
        check_eq((d["b_fm"], d["energy_mev"]), (b, mev), what)
        head_on = 2 * z * KE2 / mev
        angle = 180.0 if b == 0 else math.degrees(2 * math.atan(head_on / (2 * b)))
        closest = head_on / 2 * (1 + math.sqrt(1 + (2 * b / head_on) ** 2))
        for field, want in (("head_on_fm", head_on), ("angle_deg", angle),
                            ("closest_fm", closest)):
            check(abs(d[field] - want) < 1e-6 * want, "%s: %s %r, expected %r"
                  % (what, field, d[field], want))
        touches = closest < 1.2 * (a ** (1 / 3) + 4 ** (1 / 3))
        check_eq(d["touches_nucleus"], "yes" if touches else "no", what + ": touches")
    # Aluminium at 10 MeV head-on is the one that reaches the nucleus.
    s = ex.press(PAGE.explorer(), LIGHTER, 2)
    ex.press(s, FASTER, 5)
    r = run(ex.press(s, NARROWER, 6).dump("d"))
    check_eq((r.dump("d")["target"], r.dump("d")["touches_nucleus"]), ("aluminium", "yes"),
             "aluminium at 10 MeV head-on")
    check("It reaches the nucleus: the" in [t.text for t in r.texts], "the warning")


def test_six_shots_kept_until_cleared():
    s = PAGE.explorer().dump("first").snap("first")
    ex.press(s, WIDER, 3).dump("four").snap("four")
    ex.press(s, WIDER, 4).dump("eight")
    ex.press(s, CLEAR).dump("cleared").snap("cleared")
    r = run(s)
    check_eq([r.dump(n)["shots_kept"] for n in ("first", "four", "eight", "cleared")],
             [1, 4, 6, 1], "shots kept")
    scene = (9, 48, 387, 369)
    older = {1, 2, 5, 6, 3, 9}
    check_eq(r.snap("first").colours(*scene) & older, set(), "one shot: no older paths")
    check_eq(len(r.snap("four").colours(*scene) & older), 3, "four shots: three older colours")
    check_eq(r.snap("cleared").colours(*scene) & older, set(), "Clear leaves the current shot")
    check(r.snap("cleared").count(CURRENT, *scene) > 300, "the current path after Clear")


def test_the_angle_curve_marks_the_current_shot():
    for db in (-6, -3, 0, 4, 6):
        s = ex.press(PAGE.explorer(), WIDER if db > 0 else NARROWER, abs(db))
        r = run(s.look("shot"))
        d, img = r.dump("shot"), r.snap("shot")
        x, y = chart_xy(d["b_fm"], d["angle_deg"])
        check_eq(img.colours(x - 1, y - 1, x + 1, y + 1), {CURRENT},
                 "b %d fm: the marker at (%d, %d)" % (d["b_fm"], x, y))


def test_the_scale_zooms_in_on_a_light_nucleus():
    """The largest of 2, 1 and 0.5 pixels a femtometre that keeps the head-on distance
    within 24 pixels; the scale bar's length in fm follows."""
    cases = {"gold": [], "silver": [(LIGHTER, 1)], "aluminium": [(LIGHTER, 2)],
             "al_1mev": [(LIGHTER, 2), (SLOWER, 4)], "al_10mev": [(LIGHTER, 2), (FASTER, 5)],
             "au_10mev": [(FASTER, 5)]}
    for name, presses in cases.items():
        s = PAGE.explorer()
        for slot, times in presses:
            ex.press(s, slot, times)
        r = run(s.dump(name))
        d = r.dump(name)
        want = next((k for k in (2, 1) if d["head_on_fm"] * k <= 24), 0.5)
        check_eq(d["scale_px_per_fm"], want, "%s: pixels a fm (d %.1f fm)" % (name, d["head_on_fm"]))
        bar = "%d fm" % round(50 / want)
        check(bar in [t.text for t in r.texts], "%s: the scale bar reads %s" % (name, bar))


def test_the_verdict_against_the_touching_distance_shown():
    """The touching distance is the two radii, 1.2 fm (A^1/3 + 4^1/3), shown on screen; an
    alpha reaches the nucleus only when its closest approach is less."""
    for name, presses in (("al_10_b0", [(LIGHTER, 2), (FASTER, 5), (NARROWER, 6)]),
                          ("al_10_b2", [(LIGHTER, 2), (FASTER, 5), (NARROWER, 5)]),
                          ("au_b0", [(NARROWER, 6)])):
        s = PAGE.explorer()
        for slot, times in presses:
            ex.press(s, slot, times)
        r = run(s.dump(name))
        d = r.dump(name)
        z, a = TARGETS[d["target"]]
        touching = 1.2 * (a ** (1 / 3) + 4 ** (1 / 3))
        check(abs(d["touching_fm"] - touching) < 1e-9, "%s: touching distance" % name)
        check_eq(d["touches_nucleus"], "yes" if d["closest_fm"] < touching else "no",
                 "%s: the verdict at %.2f fm against %.2f fm" % (name, d["closest_fm"], touching))
        texts = [t.text for t in r.texts]
        check("Touching at R + Rα = %.2f fm" % touching in texts or
              any(t.startswith("Touching at R + R") for t in texts), "%s: the distance shown" % name)
        check("the nucleus held fixed" in texts, "%s: the fixed nucleus stated" % name)


def test_a_press_on_the_scene_shoots_from_its_height_and_a_drag_moves_it():
    """At gold's 0.5 pixels a fm, a press 40 pixels above the axis is b = 80 fm, a new
    shot; dragging to 100 pixels moves that shot to 200 fm, past the top stays 200; the
    buttons then step to the table values around it."""
    s = PAGE.explorer().dump("start")
    s.mouse(100, 260, 1).polls(1).dump("pressed").mouse(100, 250, 1).polls(1).dump("dragged")
    s.mouse(100, 60, 1).polls(1).dump("top").mouse(100, 60, 0).polls(1).dump("released")
    s.mouse(100, 265, 1).mouse(100, 265, 0).dump("seventy")
    ex.press(s, NARROWER).dump("down")
    s.mouse(100, 276, 1).mouse(100, 276, 0)  # 48 fm
    ex.press(s, WIDER).dump("up")
    s.mouse(500, 100, 1).mouse(500, 100, 0).dump("off_scene")
    r = run(s)
    got = [(r.dump(n)["b_fm"], r.dump(n)["shots_kept"])
           for n in ("start", "pressed", "dragged", "top", "released", "seventy", "down", "up",
                     "off_scene")]
    check_eq(got, [(30, 1), (80, 2), (100, 2), (200, 2), (200, 2), (70, 3), (50, 4), (50, 6),
                   (50, 6)], "b and the shots kept")
    d = r.dump("pressed")
    check(abs(d["angle_deg"] - math.degrees(2 * math.atan(d["head_on_fm"] / 160))) < 1e-6,
          "the pressed shot's deflection")


def test_paths_end_in_arrowheads():
    """Where the current path leaves the scene its arrowhead widens it: more of its colour
    just inside the exit than along the path before."""
    r = run(ex.press(PAGE.explorer(), WIDER, 3).look("shot"))  # 70 fm: out at the right edge
    img = r.snap("shot")
    ys = [y for y in range(48, 369) if img.px(386, y) == CURRENT or img.px(385, y) == CURRENT]
    check(ys, "the path reaches the right edge")
    y = ys[0]
    near = img.count(CURRENT, 376, y - 8, 386, y + 8)
    before = img.count(CURRENT, 340, y - 8, 350, y + 8)
    check(near > before + 6, "the arrowhead at the exit: %d pixels against %d" % (near, before))


def test_pictures_at_the_ends_and_in_the_middle():
    # every control at its two ends and all three at their middle values
    cases = {"middle": [], "b0": [(NARROWER, 6)], "b200": [(WIDER, 6)],
             "1mev": [(SLOWER, 4)], "10mev": [(FASTER, 5)], "silver": [(LIGHTER, 1)],
             "aluminium": [(LIGHTER, 2)], "al_10mev_b0": [(LIGHTER, 2), (FASTER, 5), (NARROWER, 6)]}
    for name, presses in cases.items():
        s = PAGE.explorer()
        for slot, times in presses:
            ex.press(s, slot, times)
        r = run(s.look(name))
        img, d = r.snap(name), r.dump(name)
        x, y = NUCLEUS
        check_eq(img.px(x, y), 15, "%s: the nucleus" % name)
        # The path comes in from the left edge at height b, at the scene's scale.
        y_in = y - round(d["b_fm"] * d["scale_px_per_fm"])
        check(CURRENT in img.colours(10, y_in - 2, 14, y_in + 2),
              "%s: the path comes in at y %d" % (name, y_in))
        check(img.count(CURRENT, 9, 48, 387, 369) > 250, "%s: the current path" % name)
        check(img.count(1, 433, 225, 620, 339) > 150, "%s: the angle curve" % name)


scenario.main()
