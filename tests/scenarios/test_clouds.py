# SPDX-License-Identifier: GPL-2.0-or-later
"""The electron clouds lesson end to end: from the main menu through the intro page
into the explorer, a tour of the hydrogen states by the panel's buttons, the pointer
held to the panel's band, the help box, and Escape straight back to HYDROGEN ATOMS."""

import scenario
from scenario import Script, check, check_eq, run

# Panel button centres (two rows of four, 136 wide, 17 apart).
COLS = {1: 85, 2: 238, 3: 391, 4: 544}
def centre(b):
    return (COLS[(b - 1) % 4 + 1], 403 if b <= 4 else 449)

# Buttons each state leaves on the panel (4 never shows).
SHOWN = {
    (1, 0, 0): {1, 7, 8}, (2, 0, 0): {1, 2, 5, 7, 8}, (2, 1, -1): {1, 3, 5, 6, 8},
    (2, 1, 0): {1, 3, 5, 6, 7, 8}, (2, 1, 1): {1, 5, 6, 7, 8}, (3, 0, 0): {2, 5, 7, 8},
    (3, 1, -1): {2, 3, 5, 6, 8}, (3, 1, 0): {2, 3, 5, 6, 7, 8}, (3, 1, 1): {2, 5, 6, 7, 8},
    (3, 2, -2): {3, 5, 6, 8}, (3, 2, -1): {3, 5, 6, 7, 8}, (3, 2, 0): {3, 5, 6, 7, 8},
    (3, 2, 1): {3, 5, 6, 7, 8}, (3, 2, 2): {5, 6, 7, 8},
}
SWEEP_END = {
    (1, 0, 0): 15, (2, 0, 0): 40, (2, 1, 0): 26, (2, 1, 1): 39, (2, 1, -1): 39,
    (3, 0, 0): 79, (3, 1, 0): 58, (3, 1, 1): 80, (3, 1, -1): 80, (3, 2, 0): 56,
    (3, 2, 1): 58, (3, 2, -1): 58, (3, 2, 2): 70, (3, 2, -2): 70,
}


def to_intro():
    # Title, "2. ATOMS", "2. HYDROGEN ATOMS", "5. Electron Clouds".
    return Script().key("Space").polls(2).key("2").polls(2).key("2").polls(2) \
        .key("5").polls(2).look("intro")


def to_explorer():
    return to_intro().key("Enter").polls(2)  # "Ahead" is selected


def state(d):
    return (d.get("n"), d.get("l"), d.get("m"))


def face(img, b):
    """The colour inside a button's face, away from its caption."""
    x, y = centre(b)
    return img.px(x - 60, y)


def ticks(r):
    return sum(1 for _, kind, hz in r.sound if kind == "tone" and hz == 200)


def test_into_the_explorer_and_straight_back_to_the_menu():
    r = run(to_explorer().look("explorer").mouse(100, 100, 0).polls(2).dump("held")
            .key("Esc").polls(2).look("menu"))
    check_eq(r.dump("intro").get("screen"), "clouds-intro", "intro screen")
    d = r.dump("explorer")
    check_eq((d.get("screen"), state(d), d.get("sweep_end")),
             ("clouds-explorer", (2, 1, 0), 26), "explorer on entry")
    check_eq((d.get("panel_selected"), d.get("escape_button"), d.get("mouse_y_min")),
             (1, 8, 400), "(selection, Esc button, pointer's top) on entry")
    img = r.snap("explorer")
    for b in range(1, 9):
        want = 11 if b in SHOWN[(2, 1, 0)] else 0
        check_eq(face(img, b), want, "face of button %d" % b)
    check_eq(img.px(200, 180), 0, "the nucleus mark's centre is cleared")
    check(img.count(15, 150, 100, 250, 260) > 200, "the 2p cloud has a dense core")
    readout = [t.text for t in r.texts if (t.x, t.y) in ((540, 150), (540, 200), (540, 250))]
    check_eq(readout[:3], ["n =2", "l =1", "m =0"], "readout")
    check_eq([t.text for t in r.texts if t.text.startswith("WORKING")][-1],
             "WORKING    26/   26", "last status line")
    check_eq(r.dump("held").get("mouse_y"), 400, "pointer held to the panel's band")
    d = r.dump("menu")
    check_eq((d.get("screen"), d.get("menu_selected"), d.get("escape_button")),
             ("menu", 5, 5), "(screen, highlighted item, Esc button) after Escape")
    check_eq(d.get("mouse_y_min"), 0, "pointer free again")
    check("vrange 0 480" in r.mouse, "vertical range restored")


def test_escape_on_the_intro_page_returns_to_the_menu():
    r = run(to_intro().key("Esc").polls(2).dump("menu"))
    d = r.dump("menu")
    check_eq((d.get("screen"), d.get("menu_selected")), ("menu", 5), "after Esc on the intro")
    check(not any(t.text.startswith("WORKING") for t in r.texts), "no cloud was computed")


# (button, state after it, limit ticks so far)
TOUR = [
    (7, (2, 1, -1), 0), (3, (2, 1, 0), 0), (3, (2, 1, 1), 0), (5, (1, 0, 0), 1),
    (7, (1, 0, 0), 2), (1, (2, 0, 0), 2), (1, (3, 0, 0), 2), (2, (3, 1, 0), 2),
    (3, (3, 1, 1), 2), (7, (3, 1, 0), 2), (7, (3, 1, -1), 2), (2, (3, 2, -1), 2),
    (7, (3, 2, -2), 2), (6, (3, 1, -1), 3), (2, (3, 2, -1), 3), (3, (3, 2, 0), 3),
    (3, (3, 2, 1), 3), (3, (3, 2, 2), 3), (5, (2, 1, 1), 4),
]


def test_a_tour_of_the_states_by_mouse():
    s = to_explorer()
    for k, (button, _, _) in enumerate(TOUR):
        x, y = centre(button)
        s.click(x, y).polls(2).look("step%02d" % k)
    r = run(s)
    previous_end = 26
    for k, (button, want, want_ticks) in enumerate(TOUR):
        d = r.dump("step%02d" % k)
        what = "after button %d (step %d)" % (button, k)
        check_eq(state(d), want, what)
        # A step that only put a value back keeps the last picture.
        redrawn = not (button == 7 and want == (1, 0, 0))
        end = SWEEP_END[want] if redrawn else previous_end
        check_eq(d.get("sweep_end"), end, "sweep end " + what)
        previous_end = end
        check_eq(d.get("panel_selected"), min(SHOWN[want]), "selection " + what)
        img = r.snap("step%02d" % k)
        shown = {b for b in range(1, 9) if face(img, b) == 11}
        check_eq(shown, SHOWN[want], "buttons shown " + what)
    check_eq(ticks(r), TOUR[-1][2], "limit ticks in the tour")


def test_keys_typed_during_the_sweep_are_dropped():
    # The Right arrow arrives some thousand drawing operations after Enter opened the
    # explorer, in the middle of the first sweep.
    r = run(to_intro().key_after(5000, "Right").key("Enter").polls(2).dump("after"))
    d = r.dump("after")
    check_eq((d.get("screen"), d.get("panel_selected"), d.get("sweep_end")),
             ("clouds-explorer", 1, 26), "explorer after a key typed mid-sweep")


def test_help_box_and_its_memory_failure():
    r = run(to_explorer().snap("before").key("F1").dump("help").key("x").polls(2)
            .look("after").memory(1).key("F1").polls(2).look("nomem"))
    check_eq(r.dump("help").get("screen"), "help", "screen while the help box is up")
    d = r.dump("after")
    check_eq((d.get("screen"), d.get("image_memory_in_use")), ("clouds-explorer", 0),
             "after the help box")
    check(r.snap("before").pixels == r.snap("after").pixels, "screen put back after help")
    check(r.snap("before").pixels == r.snap("nomem").pixels, "no box without memory")
    check_eq(r.dump("nomem").get("screen"), "clouds-explorer", "screen without memory")
    check(not any(kind == "tone" and hz == 300 for _, kind, hz in r.sound),
          "no refuse sound from the panel")


scenario.main()
