#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Turns the Hershey stroke fonts (hershey-fonts-data) and an 8 x 8 console font
(console-data) into the committed sources platform/fonts/*.cpp, so that building
the program needs neither package. Run from the repository root:

    python3 tools/gen_fonts.py            # rewrite platform/fonts/*.cpp

It reads the Debian packages hershey-fonts-data and console-data, which only a
regeneration needs.

The per-font choices (source file, scale, spacing, extra codes) are the tables
below; platform/fonts/font_tables.h documents the resulting code map.
"""

import gzip
import math
import os
import sys

HERSHEY = "/usr/share/hershey-fonts"
CONSOLE = "/usr/share/consolefonts/cp850-8x8.psf.gz"
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "platform", "fonts")
SPDX_LINE = "// SPDX-License-Identifier: GPL-2.0-or-later"  # the tables go out under the program's licence
BASELINE = 9      # design y of the baseline in the Hershey sources (y grows downward)
CAP_HEIGHT = 21   # capitals rise from the baseline to design y -12


def parse_jhf(path):
    """Glyphs of a .jhf file as {code: (left, right, strokes)}; line k is code 32 + k.
    A record may wrap over several physical lines; its vertex count says how long it is."""
    glyphs, pending = {}, None
    with open(path, encoding="latin-1") as f:
        for line in f.read().split("\n"):
            line = line.rstrip("\r")
            if pending is None:
                if not line.strip():
                    continue
                pending = [int(line[5:8]), line[8:]]
            else:
                pending[1] += line
            count, data = pending
            if len(data) < 2 * count:
                continue
            pending = None
            data = data[:2 * count]
            left, right = ord(data[0]) - 82, ord(data[1]) - 82
            strokes, stroke = [], []
            for k in range(1, count):
                a, b = data[2 * k], data[2 * k + 1]
                if a == " " and b == "R":
                    if stroke:
                        strokes.append(stroke)
                    stroke = []
                else:
                    stroke.append((ord(a) - 82, ord(b) - 82))
            if stroke:
                strokes.append(stroke)
            glyphs[32 + len(glyphs)] = (left, right, strokes)
    return glyphs


def load(name):
    return parse_jhf(os.path.join(HERSHEY, name + ".jhf"))


# ---------------------------------------------------------------------------
# Glyph edits: each takes and returns (left, right, strokes).

def shifted(glyph, dx=0, dy=0):
    left, right, strokes = glyph
    return (left, right, [[(x + dx, y + dy) for x, y in s] for s in strokes])


def respaced(glyph, advance):
    """Same ink, centred in a new advance width."""
    left, right, strokes = glyph
    xs = [x for s in strokes for x, _ in s] or [0]
    mid = (min(xs) + max(xs)) / 2
    left = int(math.floor(mid - advance / 2))
    return (left, left + advance, strokes)


def condensed(glyph, advance, factor):
    """Ink narrowed by factor about its middle, centred in a new advance width."""
    left, right, strokes = glyph
    xs = [x for s in strokes for x, _ in s] or [0]
    mid = (min(xs) + max(xs)) / 2
    strokes = [[(round(mid + (x - mid) * factor), y) for x, y in s] for s in strokes]
    return respaced((left, right, strokes), advance)


def short_descenders(glyph, factor):
    """Below the baseline every point is pulled up towards it."""
    left, right, strokes = glyph
    return (left, right, [[(x, y if y <= BASELINE else BASELINE + round((y - BASELINE) * factor))
                           for x, y in s] for s in strokes])


def ring():
    """A small ring at the top of the capitals: a degree sign, or a raised zero."""
    pts = [(round(3.5 * math.cos(2 * math.pi * k / 12)), round(-8 + 3.5 * math.sin(2 * math.pi * k / 12)))
           for k in range(13)]
    return (-6, 6, [pts])


def approximately_equal():
    """Two tildes stacked like the bars of an equals sign."""
    def wave(centre):
        # y grows downward: the left hump rises, the right one falls, as in a tilde
        return [(x, centre + round(2 * math.sin(math.pi * x / 9))) for x in range(-9, 10, 2)]
    return (-13, 13, [wave(-3), wave(3)])


def baseline_dot():
    return (-4, 4, [[(0, 7), (-1, 8), (0, 9), (1, 8), (0, 7)], [(0, 8), (0, 8)]])


def centred_dot():
    """The baseline dot raised to the height of the minus sign, for products."""
    return shifted(baseline_dot(), dy=-8)


def or_equal(chevron):
    """A relation sign (< or >) over a bar, as tall as the sign alone: the chevron
    is pressed into the upper three quarters and the bar takes the foot."""
    left, right, strokes = chevron
    pressed = [[(x, round(-10 + (y + 9) * 7 / 9)) for x, y in s] for s in strokes]
    return (left, right, pressed + [[(-8, 8), (8, 8)]])


def proportional_to():
    """The left loop of an infinity sign with its two ends running out to the right."""
    loop = [(5, 4), (3, 3), (2, 2), (-1, -2), (-2, -3), (-4, -4), (-6, -4), (-8, -3), (-9, -1),
            (-9, 1), (-8, 3), (-6, 4), (-4, 4), (-2, 3), (-1, 2), (2, -2), (3, -3), (5, -4)]
    return (-12, 12, [[(9, 4), (7, 4)] + loop + [(7, -4), (9, -4)]])


def hbar(h):
    """h with a bar across its stem."""
    left, right, strokes = h
    return (left, right, strokes + [[(-8, -6), (-1, -9)]])


def barred(glyph):
    """A letter with a bar over it, as antiparticles are written."""
    left, right, strokes = glyph
    xs = [x for s in strokes for x, _ in s]
    return (left, right, strokes + [[(min(xs), -9), (max(xs), -9)]])


def one_half(digits):
    """A small 1 over a slash over a small 2."""
    def small(glyph, ox, oy):
        _, _, strokes = glyph
        return [[(round(ox + x * 0.5), round(oy + (y - BASELINE) * 0.5)) for x, y in s] for s in strokes]
    return (-12, 12, small(digits[ord("1")], -5, -2) + small(digits[ord("2")], 5, 9) +
            [[(6, -12), (-6, 9)]])


def add_symbols(glyphs, base):
    """The Greek letters and mathematical signs shared by the small and sans-serif fonts."""
    greek, math_ = load("greeks"), load("mathlow")
    letters = {158: "g", 162: "k", 167: "p", 224: "a", 225: "b", 226: "c", 227: "p", 228: "D",
               229: "r", 230: "l", 231: "s", 233: "h", 234: "X", 235: "d", 237: "u", 238: "e",
               239: "m", 240: "q", 242: "w", 243: "W", 244: "x"}
    for code, ch in letters.items():
        glyphs[code] = greek[ord(ch)]
    signs = {24: "j", 25: "l", 26: "i", 27: "k", 236: "_", 241: "!", 251: "o", 252: "#"}
    for code, ch in signs.items():
        glyphs[code] = math_[ord(ch)]
    glyphs[245] = hbar(base[ord("h")])
    glyphs[171] = one_half(base)
    glyphs[22] = barred(greek[ord("m")])
    glyphs[23] = greek[ord("K")]  # capital lambda
    glyphs[248] = ring()
    glyphs[250] = baseline_dot()
    glyphs[247] = approximately_equal()
    glyphs[249] = centred_dot()
    glyphs[28] = or_equal(base[ord("<")])
    glyphs[29] = or_equal(base[ord(">")])
    glyphs[30] = math_[ord("?")]  # not equal
    glyphs[31] = proportional_to()


def triplex():
    return dict(load("rowmant"))


def sans_serif():
    base = load("rowmans")
    glyphs = dict(base)
    add_symbols(glyphs, base)
    return glyphs


def small():
    base = load("rowmans")
    glyphs = dict(base)
    add_symbols(glyphs, base)
    # Spacing of its own: blanks a little wider, operators and digits narrower,
    # commas with room after them, so formulas and key lists set in it stay compact.
    # The help boxes draw arrows at fixed places between the commas of their key
    # lists ("Keys  ,  ,  ,   -"): a comma of 16 keeps them clear of the arrow heads
    # while the topic pages' longest rows still fit the screen.
    glyphs[ord(" ")] = (-8, 9, [])
    glyphs[ord(",")] = respaced(glyphs[ord(",")], 16)
    glyphs[ord(";")] = respaced(glyphs[ord(";")], 14)
    for code in (ord("+"), ord("-"), ord("<"), ord(">"), 28, 29):
        glyphs[code] = condensed(glyphs[code], 18, 0.7)
    for code in (ord("="), 247, 30, 31):
        glyphs[code] = condensed(glyphs[code], 20, 0.8)
    for ch in "0123456789":
        glyphs[ord(ch)] = condensed(glyphs[ord(ch)], 17, 0.85)
    return {code: short_descenders(g, 0.7) for code, g in glyphs.items()}


# Each output file holds the fonts drawn from one Hershey design, with one points
# table for all of them: a glyph that two fonts (or two codes) share is stored once,
# and a font that only respaces a glyph keeps its points and moves its left edge.
# file name, source note, fonts as (name, C++ symbol, build, pixels per design unit at size 4)
STROKE_FILES = [
    ("triplex", "rowmant.jhf", [("triplex", "kTriplexFont", triplex, 0.93)]),
    ("simplex", "rowmans.jhf, greeks.jhf, mathlow.jhf",
     [("sans_serif", "kSansSerifFont", sans_serif, 0.9167), ("small", "kSmallFont", small, 0.336)]),
]

PEN_UP = -128


def in_range(v, what):
    assert -127 <= v <= 127, what
    return v


class PointPool:
    """The points of a file's glyphs; an identical run of points is added once."""

    def __init__(self):
        self.points, self.starts = [], {}

    def add(self, run):
        run = tuple(run)
        if run not in self.starts:
            self.starts[run] = len(self.points)
            self.points.extend(run)
        return self.starts[run]


def glyph_table(name, glyphs, pool):
    """Rows (advance, left, first, count) by code; the points keep their design x and
    the drawing subtracts left, the x of the glyph's left edge."""
    table = []
    for code in range(256):
        if code not in glyphs:
            table.append((0, 0, 0, 0))
            continue
        left, right, strokes = glyphs[code]
        run = []
        for i, stroke in enumerate(strokes):
            if i:
                run.append((PEN_UP, PEN_UP))
            for x, y in stroke:
                run.append((in_range(x, (name, code)), in_range(y - BASELINE, (name, code))))
                in_range(x - left, (name, code))
        first = pool.add(run) if run else 0
        table.append((right - left, in_range(left, (name, code)), first, len(run)))
    return table


def cpp_name(name):
    return "".join(part.capitalize() for part in name.split("_"))


def emit_stroke_file(file_name, source, fonts):
    pool, tables = PointPool(), []
    for name, symbol, build, unit in fonts:
        tables.append((name, symbol, unit, glyph_table(name, build(), pool)))
    font_names = " and ".join(name.replace("_", "-") for name, *_ in fonts)
    lines = [
        SPDX_LINE,
        "// Stroke glyphs of the %s font%s, generated by tools/gen_fonts.py from the" % (
            font_names, "s" if len(fonts) > 1 else ""),
        "// Hershey fonts (%s); do not edit. See NOTICE." % source,
        '#include "platform/fonts/font_tables.h"',
        "",
        "namespace platform::fonts {",
        "namespace {",
        "",
        "constexpr StrokePoint kPoints[] = {",
    ]
    row = []
    for x, y in pool.points:
        row.append("{%d, %d}," % (x, y))
        if len(row) == 10:
            lines.append("    " + " ".join(row))
            row = []
    if row:
        lines.append("    " + " ".join(row))
    lines.append("};")
    for name, _, _, table in tables:
        lines += ["", "constexpr StrokeGlyph k%sGlyphs[256] = {" % cpp_name(name)]
        for code, (advance, left, first, count) in enumerate(table):
            lines.append("    {%d, %d, %d, %d},  // %d" % (advance, left, first, count, code))
        lines.append("};")
    lines += ["", "}  // namespace", ""]
    for name, symbol, unit, _ in tables:
        lines.append('const StrokeFont %s = {"%s", %r, %d, k%sGlyphs, kPoints};' % (
            symbol, name.replace("_", "-"), unit, CAP_HEIGHT, cpp_name(name)))
    lines += ["", "}  // namespace platform::fonts", ""]
    with open(os.path.join(OUT, "stroke_%s.cpp" % file_name), "w") as f:
        f.write("\n".join(lines))


def read_psf(path):
    data = gzip.open(path).read()
    assert data[0:2] == b"\x36\x04" and data[3] == 8, "not an 8-row PSF1 font"
    return [data[4 + 8 * c: 12 + 8 * c] for c in range(256)]


def emit_bitmap_font():
    rows = read_psf(CONSOLE)
    lines = [
        SPDX_LINE,
        "// The 8 x 8 bitmap font, generated by tools/gen_fonts.py from the console font",
        "// %s (console-data, GPL-2); do not edit. See NOTICE." % os.path.basename(CONSOLE),
        '#include "platform/fonts/font_tables.h"',
        "",
        "namespace platform::fonts {",
        "",
        "const uint8_t kBitmapFont8x8[256][8] = {",
    ]
    for code, glyph in enumerate(rows):
        lines.append("    {%s},  // %d" % (", ".join("0x%02X" % b for b in glyph), code))
    lines += ["};", "", "}  // namespace platform::fonts", ""]
    with open(os.path.join(OUT, "bitmap_8x8.cpp"), "w") as f:
        f.write("\n".join(lines))


def main():
    for file_name, source, fonts in STROKE_FILES:
        emit_stroke_file(file_name, source, fonts)
    emit_bitmap_font()
    return 0


if __name__ == "__main__":
    sys.exit(main())
