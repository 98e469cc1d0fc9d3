# SPDX-License-Identifier: GPL-2.0-or-later
"""Start-up and shutdown end to end: the failure paths and their exit codes, mouse
detection with a late or missing driver, keys typed on the title screen, quitting."""

import scenario
from scenario import SCRIPT_USED_UP, Script, check, check_eq, run

VGA_LINES = ["ERROR.  I could not find a VGA screen.", "Program aborted."]


def to_main():
    return Script().key("Space").polls(2)


def test_failures_end_before_the_mouse_is_probed():
    for option, rc, out in (("--no-vga", 1, VGA_LINES), ("--no-driver", 0, [])):
        r = run(to_main().dump("m"), option)
        check_eq(r.rc, rc, "exit code with " + option)
        check_eq(r.stdout.splitlines(), out, "standard output with " + option)
        check_eq(r.mouse, [], "mouse driver calls with " + option)
        check(not r.has("m.json"), option + ": the program went on after the failure")


def test_without_a_driver_only_the_two_resets_reach_it():
    # Walk through an area menu and a help box, where every helper hides and shows.
    s = to_main().key("2", "F1", "Space", "Down", "Esc").dump("m").key("Esc")
    r = run(s, "--no-mouse")
    check_eq(r.rc, 0, "exit code after Esc in the main menu")
    check_eq(r.mouse, ["reset -> 0", "reset -> 0"], "mouse driver calls")
    d = r.dump("m")
    check_eq((d["mouse_present"], d["menu_title"], d["menu_selected"]), (False, "VELMORA", 2),
             "(mouse present, menu, selected) back in the main menu")


def test_a_late_driver_still_counts_and_its_cursor_is_shown():
    r = run(to_main().dump("m"), "--mouse-late")
    check_eq(r.rc, SCRIPT_USED_UP, "exit code")
    check_eq(r.mouse[:3], ["reset -> 0", "reset -> 1", "show"], "first mouse driver calls")
    d = r.dump("m")
    check_eq((d["mouse_present"], d["mouse_visible"]), (True, True),
             "(mouse present, cursor visible) in the main menu")


def test_hides_and_shows_balance_through_menus_and_help():
    r = run(to_main().key("3", "F1", "Space", "1").polls(2).key("Esc").dump("area")
            .key("CtrlS", "Esc").dump("main"))
    for name in ("area", "main"):
        check_eq(r.dump(name)["mouse_visible"], True, "cursor visible in the %s menu" % name)
    shows = r.mouse.count("show")
    hides = r.mouse.count("hide")
    check_eq(shows, hides + 1, "shows (%d) against hides (%d), one show after the reset"
             % (shows, hides))


def test_keys_typed_on_the_title_screen_never_reach_the_main_menu():
    r = run(Script().key("5").polls(2).dump("m"))
    check_eq(r.rc, SCRIPT_USED_UP, "exit code (5 must not quit)")
    check_eq((r.dump("m")["screen"], r.dump("m")["menu_title"]), ("menu", "VELMORA"),
             "(screen, menu) after 5 on the title screen")


def test_esc_and_five_quit_from_the_main_menu_with_exit_0():
    for k in ("Esc", "5"):
        r = run(to_main().key(k))
        check_eq((r.rc, r.stdout), (0, ""), "(exit code, output) after " + k)


scenario.main()
