#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""The layer rules, checked on the sources: platform < physics < toolkit < lessons < shell
< app, and nothing includes a layer above its own; physics, pure computation, includes
no other layer at all. Also: only platform/sdl includes SDL and only platform/web
emscripten; the portable platform includes no backend and a backend no other backend;
the courseware (physics, toolkit, lessons, shell) includes only the platform's
program-facing headers, calls none of the procedures meant for backends and drivers,
opens no namespace platform, names no alias of it and includes nothing by macro;
shell/topics (the pages' data) includes nothing of the rest of shell; CMake
links no backend's library to the courseware nor the courseware to a backend (the entry
points link both); and every folder with C++ in it is a layer, a tool, a test or a bench.

Includes are read as the compiler finds them, quoted or angled: a quoted one first beside
the including file, then (like an angled one) from the project's root, with ./ and ../
worked out, so `#include <shell/catalogue.h>` and `#include "../shell/catalogue.h"` are
the same include of shell/catalogue.h.

Usage: tools/check_layers.py [ROOT]      exit 0 clean, 1 with findings (one a line)
       tools/check_layers.py --graph [ROOT]   the include arrows between layers, counted
"""
import os
import posixpath
import re
import sys

LAYERS = ["platform", "physics", "toolkit", "lessons", "shell", "app"]
RANK = {name: i for i, name in enumerate(LAYERS)}
# Folders with C++ that are no layer: nothing of the program lives there.
OTHER_HOMES = ["tools", "tests", "bench"]
BACKENDS = ["platform/sdl", "platform/web", "platform/headless"]
COURSEWARE = ["physics", "toolkit", "lessons", "shell"]
# Folders below the rest of their layer: the topic pages' data and drawings are
# below the shell's renderer, menus and dump, which include them, never the reverse.
BELOW_THEIR_LAYER = ["shell/topics"]

# The platform as the courseware sees it: the graphics library, keyboard, mouse driver,
# speaker, pacing, random numbers, image memory and the program's exit. Their feeding
# halves (keyboard_feed.h, mouse_feed.h, touch.h) and the running of a program (run.h)
# are for backends, entry points and tests.
PROGRAM_HEADERS = {
    "platform/graph.h", "platform/keyboard.h", "platform/key_codes.h",
    "platform/mouse_driver.h", "platform/speaker.h", "platform/pacing.h",
    "platform/random.h", "platform/image_memory.h", "platform/program_exit.h",
}

# Procedures of the platform that feed it input, configure or drive it: for backends,
# velmora-script, the harnesses and the tests, never for the courseware.
BACKEND_SIDE = {
    "SetBackend", "ActiveBackend", "PushKey", "PushExtendedKey", "ClearKeyboard",
    "MousePointerMoved", "MouseButtonPressed", "MouseButtonReleased", "MouseButtonsChanged",
    "TouchTap", "TouchLongPress", "TakeTapButtons", "TapBecomesKeystroke", "ForgetTap",
    "TouchGesture", "TypeAfterFirstKey", "SetFixedSeed", "SetImageMemoryLimit", "ReleaseAllImageMemory",
    "RunToExit", "ResetMachine", "Screen", "State", "Traces", "DrawCursor",
}

INCLUDE = re.compile(r"^[ \t]*#[ \t]*include\b[ \t]*([^\n]*)", re.M)
SDL = re.compile(r"^(SDL2?/|SDL[_.A-Za-z0-9]*\.h$)")
EMSCRIPTEN = re.compile(r"^(emscripten/|emscripten\.h$)")
PLATFORM = r"(?:::\s*)?platform\b"
PLATFORM_CALL = re.compile(r"\bplatform\s*::\s*([A-Za-z_][A-Za-z0-9_]*)")
USING_PLATFORM = re.compile(r"\busing\s+namespace\s+" + PLATFORM)
OPENS_PLATFORM = re.compile(r"\bnamespace\s+" + PLATFORM + r"(?:\s*::\s*\w+)*\s*\{")
ALIAS_OF_PLATFORM = re.compile(r"\bnamespace\s+\w+\s*=\s*" + PLATFORM)
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
STRING = re.compile(r'"(?:\\.|[^"\\\n])*"')
SKIPPED_DIRS = ("node_modules",)


def layer_of(path):
    top = path.split("/", 1)[0]
    return top if top in RANK else None


def backend_of(path):
    for b in BACKENDS:
        if path.startswith(b + "/"):
            return b
    return None


def walk(root):
    """(tree path, full path) of every C++ file, build folders and hidden ones left out."""
    for dirpath, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs
                         if not d.startswith((".", "build")) and d not in SKIPPED_DIRS)
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                full = os.path.join(dirpath, name)
                yield os.path.relpath(full, root).replace(os.sep, "/"), full


def sources(root):
    for path, full in walk(root):
        if layer_of(path):
            yield path, full


def includes_of(path, text, root):
    """(spelling, tree path or None, macro) of each include. The tree path is where the
    compiler finds the file; for a file the tree lacks, where it would look first."""
    for rest in INCLUDE.findall(COMMENT.sub(" ", text)):
        rest = rest.strip()
        quoted = re.match(r'"([^"]+)"', rest)
        angled = re.match(r"<([^>]+)>", rest)
        if not quoted and not angled:
            yield rest, None, True
            continue
        target = (quoted or angled).group(1)
        tried = []
        if quoted:
            tried.append(posixpath.normpath(posixpath.join(posixpath.dirname(path), target)))
        tried.append(posixpath.normpath(target))
        tried = [t for t in tried if not t.startswith("../") and t != ".."]
        found = next((t for t in tried if os.path.isfile(os.path.join(root, t))), None)
        if found is None and tried:
            # Not in the tree: a path written with ./ or ../ is read beside the file,
            # any other from the root, as the include path puts it.
            relative = quoted and ("./" in target or target.startswith("."))
            found = tried[0] if relative else tried[-1]
        yield target, found, False


def findings_of(path, text, root):
    found = []
    layer = layer_of(path)
    backend = backend_of(path)
    for target, resolved, macro in includes_of(path, text, root):
        line = "%s: #include %s" % (path, target)
        if macro:
            found.append(line + ": an include by macro hides what it reaches")
            continue
        if SDL.match(target) and backend != "platform/sdl":
            found.append(line + ": SDL outside platform/sdl")
        if EMSCRIPTEN.match(target) and backend != "platform/web":
            found.append(line + ": emscripten outside platform/web")
        to = layer_of(resolved) if resolved else None
        if to is None:
            continue
        if resolved != target:
            line += " (%s)" % resolved
        if layer == "physics" and to != "physics":
            found.append(line + ": physics is pure computation and includes no other layer")
        elif RANK[to] > RANK[layer]:
            found.append(line + ": %s reaches up to %s" % (layer, to))
        for lower in BELOW_THEIR_LAYER:
            if path.startswith(lower + "/") and to == layer_of(lower) and \
                    not resolved.startswith(lower + "/"):
                found.append(line + ": %s is below the rest of %s" % (lower, to))
        to_backend = backend_of(resolved)
        if to_backend is not None and layer == "platform" and to_backend != backend:
            found.append(line + ": %s includes the backend %s" %
                         (backend or "the portable platform", to_backend))
        if layer in COURSEWARE and to == "platform" and resolved not in PROGRAM_HEADERS:
            found.append(line + ": the courseware uses only the platform's program headers")
    if layer in COURSEWARE:
        code = STRING.sub('""', COMMENT.sub(" ", text))
        if USING_PLATFORM.search(code):
            found.append("%s: using namespace platform hides backend-side calls" % path)
        if OPENS_PLATFORM.search(code):
            found.append("%s: code inside namespace platform: the courseware adds nothing to "
                         "the platform" % path)
        if ALIAS_OF_PLATFORM.search(code):
            found.append("%s: an alias of namespace platform hides backend-side calls" % path)
        for name in sorted(set(PLATFORM_CALL.findall(code)) & BACKEND_SIDE):
            found.append("%s: platform::%s is for backends and drivers, not the courseware" %
                         (path, name))
    return found


BACKEND_LIBRARIES = {"velmora_sdl", "velmora_web", "velmora_headless"}
COURSEWARE_LIBRARIES = {"velmora_courseware", "velmora_physics"}
OUR_LIBRARIES = BACKEND_LIBRARIES | COURSEWARE_LIBRARIES | {"velmora_platform"}
LINK = re.compile(r"target_link_libraries\s*\(\s*(\S+)([^)]*)\)", re.S)
COMMENT_CMAKE = re.compile(r"#[^\n]*")


def cmake_findings(root):
    found = []
    for dirpath, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith((".", "build")) and d not in SKIPPED_DIRS]
        if "CMakeLists.txt" not in files:
            continue
        full = os.path.join(dirpath, "CMakeLists.txt")
        path = os.path.relpath(full, root).replace(os.sep, "/")
        with open(full, encoding="utf-8", errors="replace") as f:
            text = COMMENT_CMAKE.sub("", f.read())
        for target, libs in LINK.findall(text):
            linked = set(libs.split())
            if target in BACKEND_LIBRARIES and linked & COURSEWARE_LIBRARIES:
                found.append("%s: %s links the courseware; a backend knows only the platform" %
                             (path, target))
            if target in COURSEWARE_LIBRARIES:
                for lib in sorted(linked & BACKEND_LIBRARIES):
                    found.append("%s: %s links the backend %s; the courseware knows no backend" %
                                 (path, target, lib))
            if target == "velmora_physics" and linked & OUR_LIBRARIES:
                found.append("%s: velmora_physics links %s; physics links nothing" %
                             (path, " ".join(sorted(linked & OUR_LIBRARIES))))
    return found


def folder_findings(root):
    """Every folder with C++ is a layer, a tool, a test or a bench."""
    homes = set(LAYERS) | set(OTHER_HOMES)
    strays = {}
    for path, _ in walk(root):
        top = path.split("/", 1)[0] if "/" in path else "."
        if top not in homes:
            strays.setdefault(posixpath.dirname(path) or ".", path)
    return ["%s: C++ in %s, which is no layer (%s), tool, test or bench" %
            (first, folder, ", ".join(LAYERS)) for folder, first in sorted(strays.items())]


def check(root):
    found = []
    for path, full in sources(root):
        with open(full, encoding="utf-8", errors="replace") as f:
            found += findings_of(path, f.read(), root)
    return found + cmake_findings(root) + folder_findings(root)


def graph(root):
    arrows = {}
    for path, full in sources(root):
        with open(full, encoding="utf-8", errors="replace") as f:
            text = f.read()
        src = backend_of(path) or layer_of(path)
        for _, resolved, macro in includes_of(path, text, root):
            to = layer_of(resolved) if resolved and not macro else None
            if to is None:
                continue
            to = backend_of(resolved) or to
            if to != src:
                arrows[(src, to)] = arrows.get((src, to), 0) + 1
    up = 0
    for (src, to), count in sorted(arrows.items()):
        upward = RANK[to.split("/")[0]] > RANK[src.split("/")[0]]
        up += upward
        print("%-18s -> %-18s %4d%s" % (src, to, count, "   UPWARD" if upward else ""))
    print("upward arrows: %d" % up)


def main(argv):
    args = argv[1:]
    show_graph = "--graph" in args
    args = [a for a in args if a != "--graph"]
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    if show_graph:
        graph(root)
        return 0
    found = check(root)
    for line in found:
        print(line)
    if found:
        print("check_layers: %d finding(s)" % len(found), file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
