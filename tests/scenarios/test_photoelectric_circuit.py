# SPDX-License-Identifier: GPL-2.0-or-later
"""The photoelectric experiment: opened from the explorer's Circuit button and left by
Back; the ammeter's current against the voltage from the electrons' spread of energies;
the same stopping voltage at two intensities with saturation currents in proportion;
the student's kept (f, V stop) points giving h / e and the work function of a metal that
stays hidden until revealed; the voltage set on the chart; the pictures at the ends."""

import math

import explorer_steps as ex
import scenario
from scenario import check, check_eq, run

PAGE = ex.Page(["1", "1", "2"], "PHOTOELECTRIC EFFECT", "PHOTOELECTRIC EFFECT", 4,
               "photoelectric-explorer")
CIRCUIT = 4
V_UP, LONGER, INTENSITY, KEEP, V_DOWN, SHORTER, REVEAL, BACK = range(1, 9)
H, C, E = 6.62607015e-34, 299792458.0, 1.602176634e-19
HC = 1239.841984  # eV nm


def lab():
    return ex.press(PAGE.explorer(), CIRCUIT)


def current(phi, nm, quarters, volts):
    """e R times the share of electrons, their energies spread evenly up to KE max, that
    a retarding voltage lets through."""
    rate = 1e-6 * quarters / 4 * nm * 1e-9 / (H * C)
    ke = HC / nm - phi
    if ke <= 0:
        return 0.0
    return E * rate * (1.0 if volts >= 0 else max(0.0, 1 + volts / ke))


def test_opened_from_the_explorer_and_back():
    s = lab().dump("lab")
    ex.press(s, BACK).dump("back")
    r = run(s)
    check_eq((r.dump("lab")["screen"], r.dump("back")["screen"]),
             ("photoelectric-circuit", "photoelectric-explorer"), "the screens")
    r = run(lab().key("F1").dump("about").key("x").dump("after"))
    check_eq((r.dump("about")["screen"], r.dump("after")["screen"]),
             ("about", "photoelectric-circuit"), "F1 tells about the experiment")


def test_the_current_follows_the_voltage():
    s = lab().dump("v0")
    for k in range(1, 31):
        ex.press(s, V_UP if k <= 30 else V_DOWN)
        if k in (5, 30):
            s.dump("up%d" % k)
    ex.press(s, V_DOWN, 30)
    for k in range(1, 51):
        ex.press(s, V_DOWN).dump("down%d" % k)
    r = run(s)
    phi = r.dump("v0")["work_function_ev"]
    names = ["v0", "up5", "up30"] + ["down%d" % k for k in range(1, 51)]
    for name in names:
        d = r.dump(name)
        want = current(phi, 400, 2, d["voltage_v"])
        check(abs(d["current_a"] - want) <= 1e-6 * max(want, 1e-9),
              "%s: %r A at %r V, expected %r" % (name, d["current_a"], d["voltage_v"], want))
    check_eq([r.dump(n)["voltage_v"] for n in ("up30", "down50")], [3.0, -5.0], "the ends")
    check_eq(ex.limit_sounds(run(ex.press(lab(), V_UP, 31))), 1, "past +3 V")


def stop_voltage_found(r, prefix, steps):
    """The first voltage, going down in 0.1 V steps, at which no current flows."""
    for k in range(steps + 1):
        d = r.dump("%s%d" % (prefix, k))
        if d["current_a"] == 0:
            return d["voltage_v"], r.dump("%s0" % prefix)["current_a"]
    return None, None


def test_the_same_stopping_voltage_at_two_intensities():
    """At 300 nm, at 50 % and at 100 %: the current ends at the same voltage, and the
    saturation current doubles."""
    found = {}
    for name, presses in (("half", 0), ("full", 2)):
        s = ex.press(lab(), SHORTER, 10)
        ex.press(s, INTENSITY, presses).dump("%s0" % name)
        for k in range(1, 51):
            ex.press(s, V_DOWN).dump("%s%d" % (name, k))
        r = run(s)
        found[name] = stop_voltage_found(r, name, 50)
        d = r.dump("%s0" % name)
    check(found["half"][0] is not None and found["half"][0] == found["full"][0],
          "the stopping voltages found: %r" % found)
    check(abs(found["full"][1] - 2 * found["half"][1]) < 1e-6 * found["full"][1],
          "saturation at 100 %% twice that at 50 %%: %r" % found)
    check(abs(-found["full"][0] - d["stopping_voltage_v"]) < 0.1 + 1e-9,
          "found within 0.1 V of the stopping voltage")


def test_kept_points_give_h_over_e_and_the_work_function():
    """At three wavelengths the voltage is lowered until the ammeter reads 0 and the point
    kept: the fitted line's slope is h / e and its intercept -phi / e, within the 0.1 V
    steps; the metal's name shows only after Reveal."""
    phi = run(lab().dump("d")).dump("d")["work_function_ev"]
    threshold = HC / phi
    wavelengths = [nm for nm in (180, 200, 220, 250, 300, 350, 400) if nm < threshold - 15][:3]
    check(len(wavelengths) == 3, "three wavelengths above the threshold of %r eV" % phi)
    s = lab()
    at, volts = 400, 0
    for nm in wavelengths:
        ex.press(s, SHORTER if nm < at else LONGER, abs(at - nm) // 10)
        at = nm
        need = math.ceil((HC / nm - phi) * 10 - 1e-9)  # tenths of a volt down to no current
        ex.press(s, V_DOWN if need > volts else V_UP, abs(need - volts))
        volts = need
        ex.press(s, KEEP).dump("kept%d" % nm)
    s.dump("hidden")
    ex.press(s, REVEAL).dump("revealed")
    r = run(s)
    for nm in wavelengths:
        check_eq(r.dump("kept%d" % nm)["current_a"], 0, "no current at %d nm when kept" % nm)
    d = r.dump("hidden")
    check_eq(d["points_kept"], 3, "points kept")
    check(abs(d["fit_slope_v_s"] - H / E) < 0.05 * H / E,
          "h / e from the slope: %r, expected %r" % (d["fit_slope_v_s"], H / E))
    check(abs(-d["fit_intercept_v"] - phi) < 0.25, "phi from the intercept: %r, the metal's %r"
          % (-d["fit_intercept_v"], phi))
    check_eq(d["metal"], "hidden", "the metal before Reveal")
    texts = [t.text for t in r.texts]
    check("Metal: hidden until revealed" in texts, "the screen hides it")
    revealed = r.dump("revealed")["metal"]
    check(revealed != "hidden" and any(t.startswith("Metal: %s" % revealed) for t in texts),
          "Reveal names it: %r" % revealed)


def test_the_voltage_set_on_the_current_chart():
    """The chart spans -5 to +3 V over x 368 to 624: x 432 is -3.0 V, a drag to x 560 +1.0."""
    s = lab().mouse(432, 150, 1).polls(1).dump("press").mouse(560, 150, 1).polls(1).dump("drag")
    r = run(s.mouse(560, 150, 0))
    check_eq([r.dump(n)["voltage_v"] for n in ("press", "drag")], [-3.0, 1.0], "voltages set")


def test_the_electrons_are_slowed_or_helped_across_the_tube():
    """At 200 nm (above every metal's threshold) the dots leave the cathode with energies
    spread up to KE max: an accelerating voltage brings them all to the anode, one past
    the stopping voltage turns them all back, and at half of it about half arrive."""
    phi = run(lab().dump("d")).dump("d")["work_function_ev"]
    ke_max = HC / 200 - phi
    half = round(ke_max / 2 * 10)
    got = {}
    for name, slot, steps in (("accelerating", V_UP, 30), ("stopped", V_DOWN, 50),
                              ("half", V_DOWN, half)):
        s = ex.press(ex.press(lab(), SHORTER, 20), slot, steps).polls(60).dump("a")
        r = run(s.polls(300).dump("b"))
        a, b = r.dump("a"), r.dump("b")
        got[name] = tuple(b[k] - a[k] for k in ("electrons_sent", "electrons_arrived",
                                                 "electrons_returned"))
    sent, arrived, returned = got["accelerating"]
    check(sent > 40 and returned == 0 and arrived > 0.8 * sent, "accelerating: %r" % (got,))
    sent, arrived, returned = got["stopped"]
    check(arrived == 0 and returned > 0.8 * sent, "past the stopping voltage: %r" % (got,))
    sent, arrived, returned = got["half"]
    share = arrived / max(1, arrived + returned)
    want = 1 - half / 10 / ke_max
    check(abs(share - want) < 0.15, "at %.1f V %.2f of them arrive, the spread gives %.2f"
          % (-half / 10, share, want))


def test_pictures_at_the_ends():
    for name, presses in (("start", []), ("uv_accelerating", [(SHORTER, 22), (V_UP, 30)]),
                          ("red_retarding", [(LONGER, 30), (V_DOWN, 50)])):
        s = lab()
        for slot, times in presses:
            ex.press(s, slot, times)
        r = run(s.look(name))
        img = r.snap(name)
        check(img.count(8, 36, 90, 42, 150) > 300, "%s: the cathode" % name)
        check(img.count(1, 369, 76, 624, 207) > 100, "%s: the current curve" % name)
        check(img.count(4, 364, 70, 628, 210) > 8, "%s: the point on it" % name)


scenario.main()
