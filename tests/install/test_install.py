# SPDX-License-Identifier: GPL-2.0-or-later
"""The installable program: the icons are the icon tool's current output, `cmake
--install` lays out the program, desktop entry, metainfo, icons, manual pages and
documents, those files are valid, and the Debian package from `cpack -G DEB`
declares its libraries and runs from a scratch root. The screenshot tool makes
every picture the README shows.

    test_install.py SOURCE_DIR BUILD_DIR MAKE_ICONS

Exits 0 when all checks pass, 1 when one failed, 77 (skipped) when none failed
but a check needed a tool this machine lacks (each is named on the output).
"""

import configparser
import gzip
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import traceback
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scenarios"))
from scenario import Failure, check, check_eq, decode_png  # noqa: E402

SOURCE, BUILD, MAKE_ICONS = (os.path.abspath(a) for a in sys.argv[1:4])
APP_ID = "org.velmora.Velmora"
SIZES = (16, 32, 48, 64, 128, 256)
TRANSPARENT, NEUTRON_FILL, PROTON_FILL, OUTLINE = 0, 2, 8, 15
EGA_DEFAULT_RGB = {0: (0, 0, 0), 2: (0, 170, 0), 8: (85, 85, 85), 15: (255, 255, 255)}
SKIP = 77


class Skip(Exception):
    pass


def need(tool, package):
    path = shutil.which(tool)
    if path is None:
        raise Skip("%s not found (Debian package %s; ./dev installs it)" % (tool, package))
    return path


def run(*cmd, **kw):
    return subprocess.run(list(cmd), capture_output=True, text=True, timeout=120, **kw)


def project_version():
    with open(os.path.join(BUILD, "CMakeCache.txt")) as f:
        m = re.search(r"^CMAKE_PROJECT_VERSION:\w+=(\S+)$", f.read(), re.M)
    check(m is not None, "the build's CMakeCache.txt names no project version")
    return m.group(1)


def read_icon(path):
    """The decoded picture and the alpha of each palette index (tRNS)."""
    with open(path, "rb") as f:
        data = f.read()
    img, pos, alpha = decode_png(data), 8, b""
    while pos + 12 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if kind == b"tRNS":
            alpha = data[pos + 8:pos + 8 + length]
        pos += 12 + length
    return img, alpha


TMP = tempfile.mkdtemp(prefix="velmora-install-")
PREFIX = os.path.join(TMP, "usr")
WINDOW = os.path.exists(os.path.join(BUILD, "velmora"))


def installed(*parts):
    return os.path.join(PREFIX, *parts)


# ---------------------------------------------------------------------------


def test_icons_are_the_pair_as_the_tool_draws_it_now():
    fresh = os.path.join(TMP, "icons")
    os.makedirs(fresh)
    window_icon = os.path.join(TMP, "window_icon_pixels.cpp")
    r = run(MAKE_ICONS, fresh, window_icon)
    check_eq(r.returncode, 0, "velmora-make-icons exit code (%s)" % r.stderr.strip())
    with open(window_icon) as now, \
            open(os.path.join(SOURCE, "platform", "sdl", "window_icon_pixels.cpp")) as committed:
        check(now.read() == committed.read(),
              "platform/sdl/window_icon_pixels.cpp is not what tools/make_icons.cpp draws now: run "
              "build/velmora-make-icons data/icons platform/sdl/window_icon_pixels.cpp")
    for size in SIZES:
        name = "velmora-%d.png" % size
        img, alpha = read_icon(os.path.join(SOURCE, "data", "icons", name))
        now, now_alpha = read_icon(os.path.join(fresh, name))
        check((img.pixels, img.palette, alpha) == (now.pixels, now.palette, now_alpha),
              "data/icons/%s is not what tools/make_icons.cpp draws now: run "
              "build/velmora-make-icons data/icons" % name)
        check_eq((img.width, img.height), (size, size), name + " dimensions")
        check_eq(alpha[TRANSPARENT], 0, name + " background alpha")
        check(all(a == 255 for i, a in enumerate(alpha) if i != TRANSPARENT),
              name + ": only the background is transparent")
        used = set(img.pixels)
        check_eq(used, {TRANSPARENT, NEUTRON_FILL, PROTON_FILL, OUTLINE}, name + " colours")
        for i in used:
            check_eq(img.palette[i], EGA_DEFAULT_RGB[i], "%s colour of index %d" % (name, i))
        last = size - 1
        for x, y in ((0, 0), (last, 0), (0, last), (last, last)):
            check_eq(img.px(x, y), TRANSPARENT, "%s corner (%d, %d)" % (name, x, y))
        # The proton sits up and left, the neutron down and right, as on the title.
        check_eq(img.px(size * 3 // 10, size * 3 // 10), PROTON_FILL, name + " upper-left disc")
        check_eq(img.px(size * 7 // 10, size * 7 // 10), NEUTRON_FILL, name + " lower-right disc")


def test_cmake_install_lays_out_the_program_and_its_files():
    r = run(os.environ.get("CMAKE", "cmake"), "--install", BUILD, "--prefix", PREFIX)
    check_eq(r.returncode, 0, "cmake --install exit code (%s)" % r.stderr.strip())
    expected = ["bin/velmora-script",
                "share/applications/%s.desktop" % APP_ID,
                "share/metainfo/%s.metainfo.xml" % APP_ID,
                "share/man/man1/velmora.1.gz", "share/man/man1/velmora-script.1.gz",
                "share/doc/velmora/README.md", "share/doc/velmora/NOTICE",
                "share/doc/velmora/LICENSE", "share/doc/velmora/copyright",
                "share/doc/velmora/changelog.gz"]
    expected += ["share/icons/hicolor/%dx%d/apps/%s.png" % (s, s, APP_ID) for s in SIZES]
    if WINDOW:
        expected.append("bin/velmora")
    missing = [p for p in expected if not os.path.isfile(installed(p))]
    check(not missing, "not installed: %s" % missing)
    for p in ("bin/velmora-script", "bin/velmora"):
        if os.path.exists(installed(p)):
            check(os.access(installed(p), os.X_OK), p + " is not executable")


def test_desktop_entry_launches_the_installed_program_with_its_icon():
    path = installed("share/applications/%s.desktop" % APP_ID)
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(path)
    d = entry["Desktop Entry"]
    check_eq((d.get("Type"), d.get("Name"), d.get("Terminal")),
             ("Application", "VELMORA", "false"), "Type, Name, Terminal")
    categories = d.get("Categories", "").split(";")
    check({"Education", "Science"} <= set(categories), "categories %r" % categories)
    check_eq(d.get("Exec", "").split()[0], "velmora", "program started")
    # The window's class is the program's file name; docks match it to this entry.
    check_eq(d.get("StartupWMClass"), "velmora", "StartupWMClass")
    for s in SIZES:
        check(os.path.isfile(installed("share/icons/hicolor/%dx%d/apps/%s.png"
                                       % (s, s, d.get("Icon")))),
              "no %dx%d icon named %r" % (s, s, d.get("Icon")))
    validate = need("desktop-file-validate", "desktop-file-utils")
    r = run(validate, path)
    # Hints are advice: one says two main categories may list the program twice,
    # and Education and Science are both where it belongs.
    problems = [l for l in (r.stdout + r.stderr).splitlines() if ": hint: " not in l]
    check(r.returncode == 0 and not problems, "desktop-file-validate: %s" % problems)


def test_metainfo_and_changelog_are_valid_and_name_this_version():
    path = installed("share/metainfo/%s.metainfo.xml" % APP_ID)
    root = ET.parse(path).getroot()
    check_eq(root.findtext("id"), APP_ID, "component id")
    check_eq(root.findtext("launchable"), APP_ID + ".desktop", "launchable desktop id")
    check_eq(root.find("releases/release").get("version"), project_version(),
             "newest release in the metainfo")
    with gzip.open(installed("share/doc/velmora/changelog.gz"), "rt") as f:
        check_eq(f.readline().split()[:2], ["velmora", "(%s)" % project_version()],
                 "newest entry of the changelog")
    r = run(need("appstreamcli", "appstream"), "validate", "--no-net", path)
    check_eq(r.returncode, 0, "appstreamcli validate exit code:\n" + r.stdout + r.stderr)


def test_manual_pages_render_and_name_every_option():
    groff = need("groff", "groff-base")
    version = project_version()
    for page in ("velmora.1", "velmora-script.1"):
        with open(os.path.join(SOURCE, "data", page)) as f:
            source = f.read()
        check("\"velmora %s\"" % version in source, page + " does not name version " + version)
        r = run(groff, "-man", "-Tutf8", "-ww", "-z", os.path.join(SOURCE, "data", page))
        check(r.returncode == 0 and not r.stderr.strip(), "groff on %s: %s" % (page, r.stderr))
        program = os.path.join(BUILD, page[:-2])
        if not os.path.exists(program):
            continue
        r = run(program, "--help")
        usage = r.stdout + r.stderr
        options = set(re.findall(r"^\s+(?:-\w, )?(--[a-z][a-z-]+)", usage, re.M))
        check(options, "no options in %s --help" % page[:-2])
        text = source.replace("\\-", "-")
        absent = sorted(o for o in options if o not in text)
        check(not absent, "options of %s --help missing from %s: %s" % (page[:-2], page, absent))


def test_debian_package_declares_its_libraries_and_runs_from_a_scratch_root():
    dpkg_deb = need("dpkg-deb", "dpkg")
    out = os.path.join(TMP, "package")
    r = run(os.environ.get("CPACK", "cpack"), "-G", "DEB",
            "--config", os.path.join(BUILD, "CPackConfig.cmake"), "-B", out)
    check_eq(r.returncode, 0, "cpack exit code:\n" + r.stdout + r.stderr)
    debs = [f for f in os.listdir(out) if f.endswith(".deb")]
    check_eq(len(debs), 1, "packages built (%r)" % debs)
    deb = os.path.join(out, debs[0])
    fields = {k: run(dpkg_deb, "-f", deb, k).stdout.strip()
              for k in ("Package", "Version", "Depends", "Section")}
    check_eq((fields["Package"], fields["Version"]), ("velmora", project_version()),
             "package name and version")
    depends = {d.split()[0] for d in re.split(r"[,|]", fields["Depends"]) if d.strip()}
    wanted = {"libc6", "libstdc++6"} | ({"libsdl2-2.0-0"} if WINDOW else set())
    check(wanted <= depends and any(d.startswith("libpng16-16") for d in depends),
          "Depends %r lacks one of %r or libpng16-16" % (fields["Depends"], sorted(wanted)))
    listing = run(dpkg_deb, "-c", deb).stdout
    for p in ("./usr/share/applications/%s.desktop" % APP_ID,
              "./usr/share/icons/hicolor/256x256/apps/%s.png" % APP_ID,
              "./usr/share/doc/velmora/LICENSE"):
        check(p in listing, p + " is not in the package")
    root = os.path.join(TMP, "root")
    r = run(dpkg_deb, "-x", deb, root)
    check_eq(r.returncode, 0, "dpkg-deb -x exit code (%s)" % r.stderr.strip())
    if WINDOW:
        r = run(os.path.join(root, "usr/bin/velmora"), "--version")
        check_eq((r.returncode, r.stdout.strip()), (0, "velmora " + project_version()),
                 "velmora --version from the package")
    # Without a screen the packaged twin reports it as the program does.
    script = os.path.join(TMP, "quit.txt")
    with open(script, "w") as f:
        f.write("key Esc\n")
    r = run(os.path.join(root, "usr/bin/velmora-script"), "--no-vga", script)
    check_eq((r.returncode, r.stdout.splitlines()),
             (1, ["ERROR.  I could not find a VGA screen.", "Program aborted."]),
             "velmora-script --no-vga from the package")


def test_screenshot_tool_makes_every_picture_the_readme_shows():
    sys.path.insert(0, os.path.join(SOURCE, "tools"))
    import make_screenshots
    out = os.path.join(TMP, "screenshots")
    r = run(sys.executable, os.path.join(SOURCE, "tools", "make_screenshots.py"),
            os.path.join(BUILD, "velmora-script"), out)
    check_eq(r.returncode, 0, "make_screenshots.py exit code (%s)" % r.stderr.strip())
    with open(os.path.join(SOURCE, "README.md")) as f:
        readme = f.read()
    for name, alt, _ in make_screenshots.SHOTS:
        with open(os.path.join(out, name + ".png"), "rb") as f:
            img = decode_png(f.read())
        check_eq((img.width, img.height), (640, 480), name + " size")
        check(len(set(img.pixels)) > 2, name + " is a blank picture")
        link = "![%s](docs/screenshots/%s.png)" % (alt, name)
        check(link in readme, "README does not show " + link)
        committed = os.path.join(SOURCE, "docs", "screenshots", name + ".png")
        check(os.path.isfile(committed), "docs/screenshots/%s.png is not committed" % name)
        with open(committed, "rb") as f:
            if decode_png(f.read()).pixels != img.pixels:
                print("note: docs/screenshots/%s.png differs from the program now; "
                      "run tools/make_screenshots.py" % name)


def main():
    failed = skipped = 0
    tests = [(n, f) for n, f in globals().items() if n.startswith("test_") and callable(f)]
    try:
        for name, fn in tests:
            try:
                fn()
                print("ok    " + name)
            except Skip as e:
                skipped += 1
                print("SKIP  %s: %s" % (name, e))
            except Failure as e:
                failed += 1
                print("FAIL  %s: %s" % (name, e))
            except Exception:
                failed += 1
                print("ERROR " + name)
                traceback.print_exc()
    finally:
        if os.environ.get("VELMORA_KEEP"):
            print("kept " + TMP)
        else:
            shutil.rmtree(TMP, ignore_errors=True)
    sys.exit(1 if failed else SKIP if skipped else 0)


main()
