# SPDX-License-Identifier: GPL-2.0-or-later
"""Scenario tests of VELMORA: run velmora-script on a script, read what it wrote.

Standard library only. A test file tests/scenarios/test_NAME.py defines functions
test_*(), builds scripts with Script, runs them with run() and checks the snapshots,
dumps and logs; it ends with scenario.main(), which takes the velmora-script path from
argv[1], runs every test and exits non-zero when one failed:

    import scenario
    from scenario import Script, check, check_eq, run

    def test_quit_from_main_menu():
        r = run(Script().key("Space").polls(2).snap("main").key("Esc"))
        check_eq(r.rc, 0, "exit code")
        check_eq(r.snap("main").px(0, 0), 0, "background")

    scenario.main()
"""

import collections
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import traceback
import zlib

EXE = os.environ.get("VELMORA_SCRIPT")  # set by main() from argv[1]
_outdirs = []  # removed by main() unless VELMORA_KEEP is set

# Exit codes of velmora-script besides the program's own 0 and 1.
BAD_INPUT, SCRIPT_USED_UP, HANG_GUARD = 2, 3, 4


class Failure(AssertionError):
    pass


def check(cond, message):
    if not cond:
        raise Failure(message)


def check_eq(actual, expected, what):
    if actual != expected:
        raise Failure("%s: expected %r, got %r" % (what, expected, actual))


# ---------------------------------------------------------------------------
# Scripts


class Script:
    """A script, one command a line; every builder returns the script."""

    def __init__(self, *lines):
        self.lines = list(lines)

    def raw(self, *lines):
        self.lines.extend(lines)
        return self

    def key(self, *keys):
        self.lines.extend("key %s" % k for k in keys)
        return self

    def polls(self, n):
        self.lines.append("polls %d" % n)
        return self

    def mouse(self, x, y, buttons, key=None):
        self.lines.append("mouse %d %d %d%s" % (x, y, buttons, " %s" % key if key else ""))
        return self

    def click(self, x, y, buttons=1):
        """The button down for one poll at (x, y), released at the next idle point."""
        return self.mouse(x, y, buttons).mouse(x, y, 0)

    def touch(self, x, y):
        """A tap: a left click at (x, y), or Space where the screen looks at no mouse."""
        self.lines.append("touch %d %d" % (x, y))
        return self

    def touch_hold(self, x, y):
        """A long press at (x, y): F1."""
        self.lines.append("touch-hold %d %d" % (x, y))
        return self

    def key_after(self, ops, key):
        self.lines.append("key-after %d %s" % (ops, key))
        return self

    def memory(self, limit):
        self.lines.append("memory %s" % limit)
        return self

    def snap(self, name):
        self.lines.append("snap %s" % name)
        return self

    def dump(self, name):
        self.lines.append("dump %s" % name)
        return self

    def look(self, name):
        """Snapshot and dump under one name."""
        return self.snap(name).dump(name)

    def text(self):
        return "".join(line + "\n" for line in self.lines)


# ---------------------------------------------------------------------------
# PNG snapshots


class Image:
    """A snapshot: palette index per pixel, and the palette as RGB tuples."""

    def __init__(self, width, height, pixels, palette, color_type, bit_depth):
        self.width, self.height = width, height
        self.pixels = pixels
        self.palette = palette
        self.color_type, self.bit_depth = color_type, bit_depth

    def px(self, x, y):
        check(0 <= x < self.width and 0 <= y < self.height,
              "pixel (%d, %d) is outside the snapshot" % (x, y))
        return self.pixels[y * self.width + x]

    def row(self, y, x0=0, x1=None):
        x1 = self.width - 1 if x1 is None else x1
        return self.pixels[y * self.width + x0:y * self.width + x1 + 1]

    def colours(self, x0, y0, x1, y1):
        """The set of indices in the rectangle, corners included."""
        found = set()
        for y in range(max(0, y0), min(self.height - 1, y1) + 1):
            found.update(self.row(y, max(0, x0), min(self.width - 1, x1)))
        return found

    def count(self, colour, x0, y0, x1, y1):
        return sum(self.row(y, x0, x1).count(colour) for y in range(y0, y1 + 1))

    def region(self, x0, y0, x1, y1):
        return b"".join(self.row(y, x0, x1) for y in range(y0, y1 + 1))


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)


def _unfilter_row(kind, line, prev, bpp):
    cur = bytearray(line)
    for i in range(len(cur)):
        left = cur[i - bpp] if i >= bpp else 0
        up = prev[i]
        corner = prev[i - bpp] if i >= bpp else 0
        if kind == 1:
            cur[i] = (cur[i] + left) & 0xFF
        elif kind == 2:
            cur[i] = (cur[i] + up) & 0xFF
        elif kind == 3:
            cur[i] = (cur[i] + ((left + up) >> 1)) & 0xFF
        elif kind == 4:
            cur[i] = (cur[i] + _paeth(left, up, corner)) & 0xFF
        elif kind != 0:
            raise Failure("PNG row filter %d is unknown" % kind)
    return bytes(cur)


def decode_png(data):
    """Decodes a non-interlaced 8-bit paletted or grey PNG."""
    check(data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG file")
    pos, header, palette, idat = 8, None, None, []
    while pos + 12 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        crc, = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        check(crc == zlib.crc32(kind + body) & 0xFFFFFFFF, "bad CRC in PNG chunk %r" % kind)
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    check(header is not None, "PNG without IHDR")
    width, height, depth, color_type, _, _, interlace = header
    check(depth == 8 and color_type in (0, 3) and interlace == 0,
          "PNG is not 8-bit paletted (depth %d, colour type %d, interlace %d)"
          % (depth, color_type, interlace))
    raw = zlib.decompress(b"".join(idat))
    check(len(raw) == (width + 1) * height, "PNG image data has the wrong length")
    rows, prev = [], bytes(width)
    for y in range(height):
        start = y * (width + 1)
        prev = _unfilter_row(raw[start], raw[start + 1:start + 1 + width], prev, 1)
        rows.append(prev)
    return Image(width, height, b"".join(rows), palette, color_type, depth)


# ---------------------------------------------------------------------------
# Logs

Text = collections.namedtuple("Text", "t x y font size hjust vjust colour text")
_TEXT_LINE = re.compile(r"^(\d+) (-?\d+) (-?\d+) (\d+) (\d+) (\d+) (\d+) (\d+) (.*)$")


def parse_sound_log(text):
    """[(t, "tone", hz) or (t, "off", None)]."""
    events = []
    for line in text.splitlines():
        words = line.split()
        if not words:
            continue
        check(len(words) in (2, 3) and words[1] in ("tone", "off"), "sound log line %r" % line)
        events.append((int(words[0]), words[1], int(words[2]) if len(words) == 3 else None))
    return events


def parse_text_log(text):
    """Text records; \\xNN escapes in the text become the characters they stand for."""
    out = []
    for line in text.split("\n"):
        if not line:
            continue
        m = _TEXT_LINE.match(line)
        check(m is not None, "text log line %r" % line)
        body = re.sub(r"\\x([0-9a-fA-F]{2})", lambda e: chr(int(e.group(1), 16)), m.group(9))
        out.append(Text(*([int(v) for v in m.groups()[:8]] + [body])))
    return out


# ---------------------------------------------------------------------------
# Running


class Result:
    def __init__(self, outdir):
        self.outdir = outdir
        self.rc = None
        self.stdout = self.stderr = ""

    def _read(self, name):
        try:
            with open(os.path.join(self.outdir, name), "rb") as f:
                return f.read()
        except OSError:
            return None

    def has(self, name):
        return os.path.exists(os.path.join(self.outdir, name))

    def snap(self, name):
        data = self._read(name + ".png")
        check(data is not None, "no snapshot %r (exit %s, stderr %r)"
              % (name, self.rc, self.stderr[-300:]))
        return decode_png(data)

    def dump(self, name):
        data = self._read(name + ".json")
        check(data is not None, "no dump %r (exit %s, stderr %r)"
              % (name, self.rc, self.stderr[-300:]))
        return json.loads(data.decode("ascii"))

    def log(self, name):
        data = self._read(name + ".log")
        return "" if data is None else data.decode("latin-1")

    @property
    def sound(self):
        return parse_sound_log(self.log("sound"))

    @property
    def mouse(self):
        """Mouse driver calls without their times: "reset -> 1", "status -> 10 20 0", ..."""
        return [line.split(" ", 1)[1] for line in self.log("mouse").splitlines() if line]

    @property
    def texts(self):
        return parse_text_log(self.log("text"))


def linux_only(test):
    """Marks a test of Linux's own files (symbolic links, /dev/stdout, address-space
    limits): the run of the Windows program (VELMORA_WINDOWS set) leaves it out."""
    test.linux_only = True
    return test


def run(script, *options, seed=1, timeout=120):
    """Runs velmora-script on the script (a Script, a list of lines or a text) with the
    options, in a fresh folder, with --seed (unless seed is None) and all three logs."""
    check(EXE is not None, "velmora-script path not given (argv[1] or VELMORA_SCRIPT)")
    if isinstance(script, Script):
        text = script.text()
    elif isinstance(script, str):
        text = script
    else:
        text = "".join(line + "\n" for line in script)
    outdir = tempfile.mkdtemp(prefix="velmora-scenario-")
    _outdirs.append(outdir)
    script_path = os.path.join(outdir, "script.txt")
    with open(script_path, "w") as f:
        f.write(text)
    cmd = [EXE, "--out", outdir]
    if seed is not None:
        cmd += ["--seed", str(seed)]
    for log in ("sound", "mouse", "text"):
        cmd += ["--%s-log" % log, os.path.join(outdir, log + ".log")]
    cmd += [str(o) for o in options] + [script_path]
    res = Result(outdir)
    proc = subprocess.run(cmd, stdin=subprocess.DEVNULL, capture_output=True, timeout=timeout)
    res.rc = proc.returncode
    res.stdout = proc.stdout.decode("utf-8", "replace")
    res.stderr = proc.stderr.decode("utf-8", "replace")
    return res


def run_command(args, timeout=60):
    """velmora-script with exactly these arguments: (exit code, stdout, stderr)."""
    proc = subprocess.run([EXE] + [str(a) for a in args], stdin=subprocess.DEVNULL,
                          capture_output=True, timeout=timeout)
    return proc.returncode, proc.stdout.decode("utf-8", "replace"), \
        proc.stderr.decode("utf-8", "replace")


def main():
    """Runs the test_* functions of the calling file; exit status 1 if one failed."""
    global EXE
    if len(sys.argv) > 1:
        EXE = sys.argv[1]
    tests = [(name, f) for name, f in sorted(vars(sys.modules["__main__"]).items())
             if name.startswith("test_") and callable(f)]
    failed = skipped = 0
    for name, func in tests:
        if getattr(func, "linux_only", False) and os.environ.get("VELMORA_WINDOWS"):
            skipped += 1
            print("skip %s (Linux only)" % name)
            continue
        try:
            func()
            print("ok   %s" % name)
        except Exception as e:  # a failed check, or a crash of the test itself
            failed += 1
            where = traceback.extract_tb(e.__traceback__)[-1]
            print("FAIL %s: %s (%s:%d)" % (name, e, os.path.basename(where.filename),
                                           where.lineno))
    print("%d passed, %d failed" % (len(tests) - failed - skipped, failed)
          + (", %d skipped" % skipped if skipped else ""))
    if os.environ.get("VELMORA_KEEP"):
        print("outputs kept in %s" % " ".join(_outdirs))
    else:
        for outdir in _outdirs:
            shutil.rmtree(outdir, ignore_errors=True)
    sys.exit(1 if failed else 0)
