# SPDX-License-Identifier: GPL-2.0-or-later
"""The animated LASER OPERATION page: the avalanche runs all its frames, also when a
key is typed while it runs, ends on its last picture with the beam out of the tube,
and then waits like every topic page."""

import scenario
from scenario import SCRIPT_USED_UP, Script, check, check_eq, run


def to_lasers():
    return Script().key("Space").polls(2).key("2").polls(2).key("4").polls(2)


def test_runs_to_its_end_then_waits_and_returns():
    r = run(to_lasers().key_after(20000, "Space").key("4").polls(1).look("end")
            .key("Space").polls(2).dump("menu"))
    check_eq(r.rc, SCRIPT_USED_UP, "exit code")
    d = r.dump("end")
    check_eq((d["screen"], d["page_title"]), ("topic", "LASER  OPERATION"),
             "still on the page after a key typed mid-animation")
    counters = [t.text for t in r.texts if t.text.startswith("excited atoms")]
    check_eq(len(counters), 240, "frames drawn")
    beam = r.snap("end").colours(540, 338, 630, 342)
    check(4 in beam, "red beam beyond the output mirror: %r" % beam)
    check_eq(r.dump("menu")["screen"], "menu", "a key returns to the menu")


scenario.main()
