# SPDX-License-Identifier: GPL-2.0-or-later
"""What the explorers' end-to-end scripts share: reaching an explorer from its topic page
by key and by click, the keys and clicks that return from the page instead, pressing the
control panel's buttons, the limit sounds, the help box and the ways back to the menu.

    import explorer_steps as ex
    PAGE = ex.Page(["1", "1", "2", "4"], "PHOTOELECTRIC EFFECT", "PHOTOELECTRIC EFFECT", 4,
                   "photoelectric-explorer")
    ex.check_reached_from_its_page(PAGE)
"""

from scenario import Script, check, check_eq, run

HINT = "Press Enter or click here to explore. Any other key returns."
HINT_Y = 466
# The control panel's eight buttons: their centres (upper row 1-4, lower row 5-8).
SLOT_XY = {s: ((85, 238, 391, 544)[(s - 1) % 4], 403 if s <= 4 else 449) for s in range(1, 9)}
QUIT = 8
LIMIT_HZ = 244  # the first tone of the limit sound after a refused step


class Page:
    """A topic page with an explorer: the keys from the main menu to its submenu and
    the item that opens it, the page's and the menu's titles, the explorer's screen id."""

    def __init__(self, path, menu_title, page_title, item, screen):
        self.path, self.menu_title, self.page_title = path, menu_title, page_title
        self.item, self.screen = item, screen

    def page(self):
        return Script().key("Space").key(*self.path).key(str(self.item))

    def explorer(self):
        return self.page().key("Enter")


def press(script, slot, times=1):
    """Clicks the panel button in the slot, once a poll."""
    x, y = SLOT_XY[slot]
    for _ in range(times):
        script.click(x, y)
    return script


def limit_sounds(result):
    return sum(1 for _, kind, hz in result.sound if kind == "tone" and hz == LIMIT_HZ)


def back_in_menu(page, dump, what):
    check_eq((dump["screen"], dump["menu_title"], dump["menu_selected"]),
             ("menu", page.menu_title, page.item), what)


def check_reached_from_its_page(page):
    """The page shows the explore line; Enter, or a left click on that line, opens the
    explorer; any other key, a right click on the line or a click elsewhere returns."""
    r = run(page.page().dump("page").key("Enter").dump("by_key"))
    check_eq((r.dump("page")["screen"], r.dump("page")["page_title"]), ("topic", page.page_title),
             "the page before Enter")
    hint = [t for t in r.texts if t.text == HINT]
    check(hint and all(t.y == HINT_Y for t in hint), "the explore line on the hint's row")
    check("Press any key or click a mouse button to return." not in [t.text for t in r.texts],
          "the page shows the explore line in place of the return hint")
    check_eq(r.dump("by_key")["screen"], page.screen, "screen after Enter on the page")
    left = hint[0].x
    for x in (left + 10, 320, 620 - left):
        r = run(page.page().polls(1).click(x, HINT_Y).dump("by_click"))
        check_eq(r.dump("by_click")["screen"], page.screen, "screen after a click at x %d" % x)
    for how, script in (("a right click on the line", page.page().polls(1).click(320, HINT_Y, 2)),
                        ("a click above the line", page.page().polls(1).click(320, 300)),
                        ("Space", page.page().key("Space")), ("x", page.page().key("x")),
                        ("Down", page.page().key("Down")), ("Esc", page.page().key("Esc")),
                        ("F1", page.page().key("F1"))):
        r = run(script.dump("after"))
        back_in_menu(page, r.dump("after"), "after %s on the page" % how)


def check_help_and_ways_back(page, about_title):
    """F1 tells about the explorer (what it shows, what to try, its keys and clicks), F1
    there goes on to the button help, and a key closes either, the screen as before; a
    click closes the about box too. Ctrl+S turns the sound off and says so; the Quit
    button and Esc both return to the menu with the page's item highlighted."""
    s = page.explorer().snap("before").key("F1").dump("about").key("F1").dump("help").key("x")
    s.dump("after_help").snap("after_help").key("F1").key("x").dump("after_about")
    s.snap("after_about").key("F1").click(320, 240).polls(1).dump("clicked").snap("clicked")
    s.key("CtrlS").dump("quiet")
    r = run(s)
    check_eq([r.dump(n)["screen"] for n in ("about", "help", "after_help", "after_about",
                                             "clicked")],
             ["about", "help", page.screen, page.screen, page.screen],
             "screens: F1, F1 again, a key, F1 and a key, F1 and a click")
    shown = [t.text for t in r.texts]
    for line in (about_title, "What it shows", "Try first", "Keys and clicks",
                 "F1 - help on the buttons.   Any other key or a click returns.",
                 "ENTER - to press the selected button."):
        check(line in shown, "the about box and the button help show %r" % line)
    # Below the pictures, where nothing moves: the readouts, the charts and the panel.
    for name in ("after_help", "after_about", "clicked"):
        check(r.snap(name).region(0, 240, 640, 479) == r.snap("before").region(0, 240, 640, 479),
              "the screen under the boxes as before, after %s" % name)
    check_eq(r.dump("quiet")["sound_on"], False, "sound after Ctrl+S")
    check("Sound OFF. For help press <F1>." in [t.text for t in r.texts],
          "the status line says the sound is off")
    for how, script in (("Quit", press(page.explorer(), QUIT)), ("Esc", page.explorer().key("Esc")),
                        ("PgDn and Enter on Quit", page.explorer().key("PgDn", "Enter"))):
        r = run(script.dump("menu").key(str(page.item)).key("Enter").dump("again"))
        back_in_menu(page, r.dump("menu"), "after %s in the explorer" % how)
        check_eq(r.dump("menu")["escape_button"], 5, "Esc back on the bar's slot after %s" % how)
        check_eq(r.dump("again")["screen"], page.screen, "the explorer opens again after %s" % how)


def check_grid_and_steps(page, field, more_slot, less_slot):
    """Down goes from the first button to the one drawn under it; + and - then step its
    setting as its two buttons do when clicked."""
    r = run(page.explorer().dump("start").key("Down").dump("down").key("+").dump("plus")
            .key("+", "-").dump("minus"))
    s = press(page.explorer(), more_slot).dump("plus")
    clicked = run(press(press(s, more_slot), less_slot).dump("minus"))
    check_eq(r.dump("down")["panel_selected"], 5, "Down from the first button")
    got = [r.dump(n)[field] for n in ("start", "plus", "minus")]
    want = [r.dump("start")[field], clicked.dump("plus")[field], clicked.dump("minus")[field]]
    check(got == want and got[1] != got[0],
          "%s at the start, after +, after + and -: %r, as clicked %r" % (field, got, want))
    check_eq(r.dump("minus")["panel_selected"], less_slot, "- presses and selects its button")


def check_steps_hold_at_both_ends(page, field, up_slot, down_slot, start, lowest, highest,
                                  step=1):
    """From the start value the down button reaches the lowest value, one more press
    keeps it there with the limit sound; the up button reaches the highest the same way."""
    down = round((start - lowest) / step)
    up = round((highest - lowest) / step)
    s = press(page.explorer().dump("start"), down_slot, down).dump("low")
    press(s, down_slot).dump("low_again")
    press(s, up_slot, up).dump("high")
    press(s, up_slot).dump("high_again")
    r = run(s)
    got = [r.dump(n)[field] for n in ("start", "low", "low_again", "high", "high_again")]
    want = [start, lowest, lowest, highest, highest]
    check(all(abs(g - w) < 1e-9 for g, w in zip(got, want)),
          "%s at start, low end, past it, high end, past it: %r, expected %r" % (field, got, want))
    check_eq(limit_sounds(r), 2, "limit sounds for the two refused steps of %s" % field)
    return r


def check_keys_press_the_buttons(page, field, start, twice):
    """The arrows move the highlight (Right and back Left to the first button), Enter and
    Space press the first button: its setting goes from start to twice in two steps."""
    r = run(page.explorer().dump("start").key("Right").dump("moved").key("Left", "Enter", "Space")
            .dump("pressed"))
    check_eq(r.dump("moved")["panel_selected"], 2, "Right selects the second button")
    got = (r.dump("start")[field], r.dump("pressed")[field])
    check(abs(got[0] - start) < 1e-9 and abs(got[1] - twice) < 1e-9,
          "%s before and after Enter and Space on the first button: %r, expected %r"
          % (field, got, (start, twice)))
