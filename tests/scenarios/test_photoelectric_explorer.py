# SPDX-License-Identifier: GPL-2.0-or-later
"""The photoelectric effect explorer: reached from its page by key and by click, each
control stepped to both ends, photons at a rate that follows the intensity and electrons
only above the threshold, the readouts in the dump, help, sound and the ways back."""

import explorer_steps as ex
import scenario
from scenario import check, check_eq, run

PAGE = ex.Page(["1", "1", "2"], "PHOTOELECTRIC EFFECT", "PHOTOELECTRIC EFFECT", 4,
               "photoelectric-explorer")
LONGER, BRIGHTER, NEXT_METAL, SHORTER, DIMMER, PREVIOUS_METAL = 1, 2, 3, 5, 6, 7
HC = 1239.841984  # eV nm
H, C = 6.62607015e-34, 299792458.0


def test_reached_from_its_page():
    ex.check_reached_from_its_page(PAGE)


def test_help_sound_and_ways_back():
    ex.check_help_and_ways_back(PAGE, 'The photoelectric effect explorer')


def test_arrows_on_the_grid_and_plus_and_minus():
    ex.check_grid_and_steps(PAGE, 'wavelength_nm', LONGER, SHORTER)


def test_keys_press_the_buttons():
    ex.check_keys_press_the_buttons(PAGE, "wavelength_nm", 400, 420)


def test_wavelength_from_100_to_850_nm_in_10_nm_steps():
    r = ex.check_steps_hold_at_both_ends(PAGE, "wavelength_nm", LONGER, SHORTER, 400, 100, 850,
                                         step=10)
    check_eq((r.dump("low")["light"], r.dump("high")["light"]), ("ultraviolet", "infrared"),
             "the light at 100 and 850 nm")
    check_eq(r.dump("start")["light"], "violet", "the light at 400 nm")


def test_intensity_and_metal_hold_at_their_ends():
    ex.check_steps_hold_at_both_ends(PAGE, "intensity_percent", BRIGHTER, DIMMER, 50, 0, 100,
                                     step=25)
    s = ex.press(PAGE.explorer().dump("sodium"), PREVIOUS_METAL, 2).dump("first")
    ex.press(s, PREVIOUS_METAL).dump("first_again")
    ex.press(s, NEXT_METAL, 6).dump("last")
    ex.press(s, NEXT_METAL).dump("last_again")
    r = run(s)
    names = [r.dump(n)["metal"] for n in ("sodium", "first", "first_again", "last", "last_again")]
    check_eq(names, ["sodium", "caesium", "caesium", "platinum", "platinum"], "metals stepped")
    check_eq(ex.limit_sounds(r), 2, "limit sounds past the first and the last metal")


def test_readouts_follow_the_photon_energy():
    # (metal steps from sodium, wavelength steps from 400 nm: + longer, - shorter)
    for metal_steps, nm_steps in ((0, 0), (3, -20), (-2, 10), (4, -30)):
        s = PAGE.explorer()
        slot = NEXT_METAL if metal_steps > 0 else PREVIOUS_METAL
        ex.press(s, slot, abs(metal_steps))
        ex.press(s, LONGER if nm_steps > 0 else SHORTER, abs(nm_steps)).dump("d")
        d = run(s).dump("d")
        nm, phi = d["wavelength_nm"], d["work_function_ev"]
        check_eq(nm, 400 + 10 * nm_steps, "wavelength")
        energy = HC / nm
        ke = max(0.0, energy - phi)
        for field, want in (("photon_energy_ev", energy), ("ke_max_ev", ke),
                            ("stopping_voltage_v", ke), ("threshold_nm", HC / phi),
                            ("frequency_thz", 299792.458 / nm)):
            check(abs(d[field] - want) < 1e-6 * max(1.0, want),
                  "%s on %s at %d nm: %r, expected %r" % (field, d["metal"], nm, d[field], want))


def test_electrons_only_above_the_threshold_at_a_rate_that_follows_intensity():
    def flow(metal_steps, nm_steps, intensity_steps, frames=120):
        s = PAGE.explorer()
        ex.press(s, NEXT_METAL, metal_steps)
        ex.press(s, LONGER if nm_steps > 0 else SHORTER, abs(nm_steps))
        ex.press(s, BRIGHTER if intensity_steps > 0 else DIMMER, abs(intensity_steps))
        s.polls(20).dump("start").polls(frames).dump("end")  # the light in flight lands first
        r = run(s)
        a, b = r.dump("start"), r.dump("end")
        return (b["photons_arrived"] - a["photons_arrived"],
                b["electrons_freed"] - a["electrons_freed"], b)

    photons, electrons, d = flow(4, 0, 2)          # platinum at 400 nm, full light
    check(d["metal"] == "platinum" and d["intensity_percent"] == 100, "platinum, 100 %%: %r" % d)
    check(photons > 50, "photons arrive on platinum (%d)" % photons)
    check_eq(electrons, 0, "electrons freed from platinum by 400 nm light")
    photons, electrons, _ = flow(4, -20, 2)        # platinum at 200 nm: above its 219 nm
    # At equal power half as many photons as at 400 nm: ten dots a second.
    check(photons > 30 and electrons > 30, "200 nm light frees electrons from platinum")
    full, _, _ = flow(0, 0, 2)
    half, half_e, _ = flow(0, 0, 0)
    quarter, _, _ = flow(0, 0, -1)
    dark, dark_e, _ = flow(0, 0, -2)
    check(abs(full - 2 * half) <= 4 and abs(half - 2 * quarter) <= 4,
          "photons in 120 frames at 100, 50 and 25 %%: %d, %d, %d" % (full, half, quarter))
    check(half_e > 0, "sodium at 400 nm frees electrons")
    check_eq((dark, dark_e), (0, 0), "no photons and no electrons in the dark")


def test_the_light_power_sets_the_photon_rate():
    """The intensity is power on the cathode, 1 uW at 100 %: P lambda / (h c) photons a
    second, so at 800 nm twice as many land as at 400 nm, each dot standing for 1e11."""
    rates = {}
    for name, nm_steps in (("400", 0), ("800", 40)):
        s = ex.press(PAGE.explorer(), BRIGHTER, 2)
        ex.press(s, LONGER, nm_steps).polls(40).dump("a").polls(150).dump("b")
        r = run(s)
        a, b = r.dump("a"), r.dump("b")
        want = 1e-6 * b["wavelength_nm"] * 1e-9 / (H * C)
        check(abs(b["photons_per_s"] - want) < 1e-6 * want and abs(b["light_power_w"] - 1e-6) < 1e-15,
              "%s nm: %r photons/s, expected %r" % (name, b["photons_per_s"], want))
        check(abs(b["dots_per_s"] - want / 1e11) < 1e-6, "%s nm: dots a second" % name)
        rates[name] = b["photons_arrived"] - a["photons_arrived"]
    check(abs(rates["800"] - 2 * rates["400"]) <= 2,
          "dots landing in 5 s at 400 and 800 nm: %r" % rates)
    check("each dot: 10" in [t.text for t in r.texts], "what a dot stands for")


def test_near_the_threshold_enough_digits_and_no_stopping_voltage():
    """Caesium (2.14 eV) at 580 nm (2.1377 eV): the energies to three decimals, so they do
    not read equal, and the stopping voltage reads "-"; at 570 nm two decimals do."""
    s = ex.press(PAGE.explorer(), PREVIOUS_METAL, 2)
    ex.press(s, LONGER, 18).dump("below")
    ex.press(s, SHORTER).dump("above")
    r = run(s)
    below, above = r.dump("below"), r.dump("above")
    check_eq((below["metal"], below["wavelength_nm"], below["stopping_voltage_v"]),
             ("caesium", 580, None), "caesium at 580 nm")
    texts = [t.text for t in r.texts]
    for line in ("Photon energy: E = h f = 2.138 eV", "Stopping voltage: -  (nothing to stop)",
                 "Photon energy: E = h f = 2.18 eV", "Stopping voltage: V = KE / e = 0.04 V"):
        check(line in texts, "the readout %r" % line)
    check(any(t.startswith("Fastest electrons: none, as h f < ") and t.endswith(" = 2.140 eV")
              for t in texts), "the work function to the same digits")
    check(abs(above["stopping_voltage_v"] - (HC / 570 - 2.14)) < 1e-9, "570 nm stops")


def test_the_light_falls_on_the_face_toward_the_anode():
    """The beam runs from the lamp above the tube to the cathode's right face (x 90); in
    the dark no beam is drawn."""
    lit = run(PAGE.explorer().polls(2).snap("lit")).snap("lit")
    dark = run(ex.press(PAGE.explorer(), DIMMER, 2).polls(2).snap("dark")).snap("dark")
    violet = 13  # 400 nm
    check(lit.count(violet, 91, 100, 170, 190) > 40, "the beam between the lamp and the face")
    check_eq(lit.count(violet, 70, 100, 83, 200), 0, "no light behind the cathode")
    check_eq(dark.count(violet, 91, 70, 170, 190), 0, "no beam at 0 %")


def test_a_click_or_drag_on_the_chart_picks_the_light():
    """The chart runs 0 to 1600 THz over x 70 to 600: a press at x 269 is 600 THz, 500 nm;
    dragging to x 402 gives 1000 THz, 300 nm; a press left of 353 THz gives the 850 nm end."""
    s = PAGE.explorer().mouse(269, 300, 1).polls(1).dump("press").mouse(402, 300, 1).polls(1)
    s.dump("drag").mouse(402, 300, 0).polls(1).mouse(80, 300, 1).polls(1).dump("red_end")
    r = run(s)
    check_eq([r.dump(n)["wavelength_nm"] for n in ("press", "drag", "red_end")], [500, 300, 850],
             "wavelengths picked on the chart")


def test_pictures_at_the_ends_and_in_the_middle():
    s = PAGE.explorer().polls(30).snap("middle")
    ex.press(s, SHORTER, 30).polls(30).snap("uv")
    ex.press(s, LONGER, 75).polls(30).snap("ir")
    r = run(s)
    for name in ("middle", "uv", "ir"):
        img = r.snap(name)
        check(img.count(8, 84, 110, 90, 192) > 300, "%s: the cathode plate is drawn" % name)
        check(img.count(1, 70, 252, 600, 344) > 200, "%s: the metal's line on the chart" % name)
        check(img.count(4, 60, 240, 610, 350) > 10, "%s: the current point on the chart" % name)
    # electrons (blue dots) fly in the tube at 400 nm and at 100 nm, never at 850 nm
    check(r.snap("middle").count(1, 100, 110, 228, 192) > 10, "electrons in flight at 400 nm")
    check(r.snap("uv").count(1, 100, 110, 228, 192) > 10, "electrons in flight at 100 nm")
    check_eq(r.snap("ir").count(1, 100, 110, 228, 192), 0, "no electrons at 850 nm")


scenario.main()
