# SPDX-License-Identifier: GPL-2.0-or-later
"""Helpers for the window tests: a private virtual X server, and a small
ctypes client of libX11/libXtst that finds windows, reads their pixels, types
keys, moves the pointer and asks a window to close as a window manager would."""
import ctypes
import ctypes.util
import os
import shutil
import struct
import subprocess
import sys
import time
import zlib

SKIP = 77


def skip(message):
    print("SKIP: " + message)
    sys.exit(SKIP)


class XServer:
    """Xvfb on a display number it chooses itself (-displayfd), at a colour depth,
    with or without shared-memory images; window_manager() starts openbox on it."""

    def __init__(self, size="1280x1024", depth=24, shm=True):
        if shutil.which("Xvfb") is None:
            skip("Xvfb is not installed (./dev installs it)")
        read_fd, write_fd = os.pipe()
        extra = [] if shm else ["-extension", "MIT-SHM"]
        self.wm = None
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{size}x{depth}", "-nolisten", "tcp",
             *extra],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        number = b""
        deadline = time.time() + 10
        while not number.endswith(b"\n") and time.time() < deadline:
            chunk = os.read(read_fd, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_fd)
        if not number.strip():
            self.proc.kill()
            skip("no X server could be started")
        self.display = ":" + number.decode().strip()

    def env(self, **extra):
        env = dict(os.environ)
        env["DISPLAY"] = self.display
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("SDL_VIDEODRIVER", None)
        env.setdefault("SDL_AUDIODRIVER", "dummy")
        env.update(extra)
        return env

    def window_manager(self):
        """Starts openbox on the server; waits until it has taken the screen."""
        if shutil.which("openbox") is None:
            skip("openbox is not installed (./dev installs it)")
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env(), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        d = Display(self.display)
        atom = d.x.XInternAtom(d.dpy, b"_NET_SUPPORTING_WM_CHECK", 0)
        deadline = time.time() + 10
        while time.time() < deadline and not d.has_property(d.root, atom):
            time.sleep(0.02)
        d.close()

    def stop(self):
        if self.wm is not None:
            self.wm.terminate()
            self.wm.wait(5)
        self.proc.terminate()
        try:
            self.proc.wait(5)
        except subprocess.TimeoutExpired:
            self.proc.kill()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("l", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]


ZPixmap = 2
ClientMessage = 33


class _WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("c_class", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


IsViewable = 2


class Display:
    def __init__(self, name):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.xt = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        x = self.x
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XGetImage.restype = ctypes.POINTER(_XImage)
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
        x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                 ctypes.POINTER(ctypes.c_uint)]
        x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                           ctypes.POINTER(_WindowAttributes)]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                 ctypes.c_void_p]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XStringToKeysym.restype = ctypes.c_ulong
        x.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x.XKeysymToKeycode.restype = ctypes.c_ubyte
        x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                            ctypes.c_int, ctypes.c_int,
                                            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                            ctypes.POINTER(ctypes.c_ulong)]
        x.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong)] + \
            [ctypes.POINTER(ctypes.c_int)] * 2 + [ctypes.POINTER(ctypes.c_uint)] * 4
        self.xt.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.xt.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                 ctypes.c_int, ctypes.c_ulong]
        self.xt.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        # Windows come and go while the tree is walked: errors about vanished
        # windows are expected and must not end the test process.
        handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
        self._on_error = handler_type(lambda dpy, event: 0)
        x.XSetErrorHandler.argtypes = [handler_type]
        x.XSetErrorHandler(self._on_error)
        self.dpy = x.XOpenDisplay(name.encode())
        if not self.dpy:
            raise RuntimeError("cannot open display " + name)
        self.root = x.XDefaultRootWindow(self.dpy)

    def sync(self):
        self.x.XSync(self.dpy, 0)

    def close(self):
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x.XCloseDisplay(self.dpy)

    def has_property(self, window, atom):
        self.x.XListProperties.restype = ctypes.POINTER(ctypes.c_ulong)
        self.x.XListProperties.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_int)]
        n = ctypes.c_int()
        atoms = self.x.XListProperties(self.dpy, window, ctypes.byref(n))
        found = any(atoms[i] == atom for i in range(n.value))
        if atoms:
            self.x.XFree(atoms)
        return found

    def destroy_window(self, window):
        """What a session tool does that ends another program's window."""
        self.x.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x.XDestroyWindow(self.dpy, window)
        self.sync()

    def cover(self, window, x, y, w, h):
        """A white child window over part of the window (window coordinates), mapped
        and drawn by the server: destroyed, it leaves that part to be exposed."""
        x_ = self.x
        x_.XCreateSimpleWindow.restype = ctypes.c_ulong
        x_.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + \
            [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
        x_.XWhitePixel.restype = ctypes.c_ulong
        x_.XWhitePixel.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x_.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        white = x_.XWhitePixel(self.dpy, 0)
        child = x_.XCreateSimpleWindow(self.dpy, window, x, y, w, h, 0, white, white)
        x_.XMapWindow(self.dpy, child)
        self.sync()
        return child

    def resize(self, window, w, h):
        """Asks for a new size, as a program or a user's drag does."""
        self.x.XResizeWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_uint, ctypes.c_uint]
        self.x.XResizeWindow(self.dpy, window, w, h)
        self.sync()

    def black(self, x, y, w, h):
        """Whether every pixel of the root window's area is black, at any depth."""
        image = self.x.XGetImage(self.dpy, self.root, x, y, w, h, 0xFFFFFFFF, ZPixmap)
        if not image:
            raise RuntimeError("XGetImage failed")
        img = image.contents
        colour = img.red_mask | img.green_mask | img.blue_mask
        bpp, stride = img.bits_per_pixel // 8, img.bytes_per_line
        raw = ctypes.string_at(img.data, stride * h)
        self.x.XDestroyImage(image)
        kind = {4: "I", 2: "H"}.get(bpp)
        if kind is None:
            raise RuntimeError(f"{img.bits_per_pixel} bits a pixel")
        for row in range(h):
            line = memoryview(raw[row * stride: row * stride + bpp * w]).cast(kind)
            if any(v & colour for v in line):
                return False
        return True

    def grab_any_depth(self, x, y, w, h):
        """The root window's pixels as rows of (r, g, b) tuples at any depth, each
        channel scaled to 8 bits from the bits the visual keeps (5 or 6 at depth
        16, 5 at depth 15): (rows, bits of red, green and blue)."""
        image = self.x.XGetImage(self.dpy, self.root, x, y, w, h, 0xFFFFFFFF, ZPixmap)
        if not image:
            raise RuntimeError("XGetImage failed")
        img = image.contents
        bpp, stride = img.bits_per_pixel // 8, img.bytes_per_line
        masks = (img.red_mask, img.green_mask, img.blue_mask)
        raw = ctypes.string_at(img.data, stride * h)
        self.x.XDestroyImage(image)
        shifts = [(m & -m).bit_length() - 1 for m in masks]
        bits = [bin(m).count("1") for m in masks]
        rows = []
        for row in range(h):
            line = raw[row * stride: row * stride + bpp * w]
            out = []
            for i in range(0, bpp * w, bpp):
                v = int.from_bytes(line[i:i + bpp], "little")
                out.append(tuple(((v & m) >> s) << (8 - b) for m, s, b in zip(masks, shifts, bits)))
            rows.append(out)
        return rows, bits

    def _children(self, window):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        kids, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.x.XQueryTree(self.dpy, window, ctypes.byref(root), ctypes.byref(parent),
                                 ctypes.byref(kids), ctypes.byref(count)):
            return []
        found = [kids[i] for i in range(count.value)]
        if kids:
            self.x.XFree(kids)
        return found

    def name_of(self, window):
        name = ctypes.c_char_p()
        if self.x.XFetchName(self.dpy, window, ctypes.byref(name)) and name.value is not None:
            value = name.value.decode(errors="replace")
            self.x.XFree(name)
            return value
        return None

    def windows_named(self, title):
        """Every window (at any depth) named title."""
        found, stack = [], [self.root]
        while stack:
            window = stack.pop()
            if self.name_of(window) == title:
                found.append(window)
            stack.extend(self._children(window))
        return found

    def find_window(self, title, timeout=10.0, exclude=()):
        """The first window named title that is not in exclude, or None after timeout.

        exclude holds the windows a program that has just ended may still leave
        behind for a moment, so a new program's window is not mistaken for them."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            for window in self.windows_named(title):
                if window not in exclude and self._sized(window):
                    return window
            time.sleep(0.005)
        return None

    def _sized(self, window):
        """The window is shown and has its size (a busy machine maps it a moment later;
        a window the program replaces while it starts is never shown)."""
        attributes = _WindowAttributes()
        if not self.x.XGetWindowAttributes(self.dpy, window, ctypes.byref(attributes)):
            return False
        return attributes.map_state == IsViewable and attributes.width > 1 and attributes.height > 1

    def geometry(self, window):
        """(x, y, w, h) of the window in root coordinates."""
        root = ctypes.c_ulong()
        gx, gy = ctypes.c_int(), ctypes.c_int()
        w, h, border, depth = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
        self.x.XGetGeometry(self.dpy, window, ctypes.byref(root), ctypes.byref(gx), ctypes.byref(gy),
                            ctypes.byref(w), ctypes.byref(h), ctypes.byref(border), ctypes.byref(depth))
        rx, ry, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        self.x.XTranslateCoordinates(self.dpy, window, self.root, 0, 0, ctypes.byref(rx),
                                     ctypes.byref(ry), ctypes.byref(child))
        return rx.value, ry.value, w.value, h.value

    def grab(self, x, y, w, h):
        """The root window's pixels as rows of (r, g, b) tuples."""
        image = self.x.XGetImage(self.dpy, self.root, x, y, w, h, 0xFFFFFFFF, ZPixmap)
        if not image:
            raise RuntimeError("XGetImage failed")
        img = image.contents
        if img.bits_per_pixel != 32:
            self.x.XDestroyImage(image)
            raise RuntimeError("expected a 32-bit visual")
        raw = ctypes.string_at(img.data, img.bytes_per_line * h)
        stride = img.bytes_per_line
        self.x.XDestroyImage(image)
        rows = []
        for row in range(h):
            line = raw[row * stride: row * stride + 4 * w]
            rows.append([(line[i + 2], line[i + 1], line[i]) for i in range(0, 4 * w, 4)])
        return rows

    def pixel(self, x, y):
        return self.grab(x, y, 1, 1)[0][0]

    def keycode(self, keysym_name):
        sym = self.x.XStringToKeysym(keysym_name.encode())
        code = self.x.XKeysymToKeycode(self.dpy, sym)
        if code == 0:
            raise RuntimeError("no key for " + keysym_name)
        return code

    def key(self, keysym_name, *modifiers):
        """Press and release a key with modifier keys held (keysym names)."""
        held = [self.keycode(m) for m in modifiers]
        code = self.keycode(keysym_name)
        for m in held:
            self.xt.XTestFakeKeyEvent(self.dpy, m, 1, 0)
        self.xt.XTestFakeKeyEvent(self.dpy, code, 1, 0)
        self.xt.XTestFakeKeyEvent(self.dpy, code, 0, 0)
        for m in reversed(held):
            self.xt.XTestFakeKeyEvent(self.dpy, m, 0, 0)
        self.sync()

    def pointer(self):
        """The pointer's position in root coordinates."""
        root, child = ctypes.c_ulong(), ctypes.c_ulong()
        rx, ry, wx, wy = ctypes.c_int(), ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
        mask = ctypes.c_uint()
        self.x.XQueryPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + \
            [ctypes.POINTER(ctypes.c_ulong)] * 2 + [ctypes.POINTER(ctypes.c_int)] * 4 + \
            [ctypes.POINTER(ctypes.c_uint)]
        self.x.XQueryPointer(self.dpy, self.root, ctypes.byref(root), ctypes.byref(child),
                             ctypes.byref(rx), ctypes.byref(ry), ctypes.byref(wx), ctypes.byref(wy),
                             ctypes.byref(mask))
        return rx.value, ry.value

    def move(self, x, y):
        self.xt.XTestFakeMotionEvent(self.dpy, -1, x, y, 0)
        self.sync()

    def warp(self, x, y):
        """Puts the pointer at root (x, y) at once, as a jump of it does (no motion
        between, so no barrier stops it)."""
        self.x.XWarpPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                        ctypes.c_int, ctypes.c_uint, ctypes.c_uint, ctypes.c_int,
                                        ctypes.c_int]
        self.x.XWarpPointer(self.dpy, 0, self.root, 0, 0, 0, 0, x, y)
        self.sync()

    def button(self, number, pressed):
        self.xt.XTestFakeButtonEvent(self.dpy, number, 1 if pressed else 0, 0)
        self.sync()

    def close_window(self, window):
        """What a window manager sends when the user clicks the close box."""
        event = _ClientMessage()
        event.type = ClientMessage
        event.window = window
        event.message_type = self.x.XInternAtom(self.dpy, b"WM_PROTOCOLS", 0)
        event.format = 32
        event.l[0] = self.x.XInternAtom(self.dpy, b"WM_DELETE_WINDOW", 0)
        event.l[1] = 0
        self.x.XSendEvent(self.dpy, window, 0, 0, ctypes.byref(event))
        self.sync()


def write_png(path, rows):
    """rows of (r, g, b) tuples as an 8-bit RGB PNG."""
    h, w = len(rows), len(rows[0])
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        out.write(chunk(b"IEND", b""))


def cpu_seconds(pid):
    """User plus system time of a process and all its threads."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


class LineReader:
    """Reads a child's stdout lines without blocking the test forever."""

    def __init__(self, proc):
        os.set_blocking(proc.stdout.fileno(), False)
        self.proc, self.buffer, self.lines = proc, b"", []

    def _fill(self):
        try:
            data = os.read(self.proc.stdout.fileno(), 65536)
        except BlockingIOError:
            return
        if data:
            self.buffer += data
            *done, self.buffer = self.buffer.split(b"\n")
            self.lines.extend(line.decode(errors="replace") for line in done)

    def wait_for(self, predicate, timeout=5.0):
        """The first line (kept or new) for which predicate holds; consumed with all before it."""
        deadline = time.time() + timeout
        while True:
            for i, line in enumerate(self.lines):
                if predicate(line):
                    del self.lines[:i + 1]
                    return line
            if time.time() > deadline:
                return None
            self._fill()
            time.sleep(0.002)

    def drain(self):
        self._fill()
        lines, self.lines = self.lines, []
        return lines


def raw_grab(display, x, y, w, h):
    """The root window's pixels as raw bytes, for cheap change detection."""
    image = display.x.XGetImage(display.dpy, display.root, x, y, w, h, 0xFFFFFFFF, ZPixmap)
    data = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * h)
    display.x.XDestroyImage(image)
    return data


def read_samples(path):
    """Signed 16-bit little-endian mono samples, as the disk audio driver writes them."""
    with open(path, "rb") as f:
        data = f.read()
    return [int.from_bytes(data[i:i + 2], "little", signed=True) for i in range(0, len(data) - 1, 2)]


def tone_half_periods(samples, rate, hz):
    """Indices (in order) of the half periods of about hz among the sign changes."""
    signs = [(i, 1 if s > 0 else -1) for i, s in enumerate(samples) if s != 0]
    crossings = [signs[k][0] for k in range(1, len(signs)) if signs[k][1] != signs[k - 1][1]]
    gaps = [b - a for a, b in zip(crossings, crossings[1:])]
    half = rate / (2 * hz)
    return [i for i, g in enumerate(gaps) if abs(g - half) <= max(2, half / 15)]


def bursts(samples, rate, gap_ms=10):
    """The sounding stretches of samples, split where silence lasts gap_ms or more."""
    gap = rate * gap_ms // 1000
    runs, current, quiet = [], [], 0
    for s in samples:
        if s == 0:
            quiet += 1
            if current and quiet >= gap:
                runs.append(current[:len(current) - quiet + 1])
                current = []
            elif current:
                current.append(s)
            continue
        quiet = 0
        current.append(s)
    if current:
        runs.append(current)
    return runs
