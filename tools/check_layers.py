#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""The layer rules, checked on the sources: platform < physics < toolkit < lessons < shell
< app, and nothing includes a layer above its own; physics, pure computation, includes
no other layer at all. Also: only platform/sdl includes SDL and only
platform/web emscripten; the portable platform includes no backend and a backend no other
backend; the courseware (toolkit, lessons, shell) includes only the platform's
program-facing headers and calls none of the procedures meant for backends and drivers;
and CMake links no backend's library to the courseware (the entry points link both).

Usage: tools/check_layers.py [ROOT]      exit 0 clean, 1 with findings (one a line)
       tools/check_layers.py --graph [ROOT]   the include arrows between layers, counted
"""
import os
import re
import sys

LAYERS = ["platform", "physics", "toolkit", "lessons", "shell", "app"]
RANK = {name: i for i, name in enumerate(LAYERS)}
BACKENDS = ["platform/sdl", "platform/web", "platform/headless"]
COURSEWARE = ["toolkit", "lessons", "shell"]

# The platform as the courseware sees it: the graphics library, keyboard, mouse driver,
# speaker, pacing, random numbers, image memory and the program's exit.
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

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
SDL = re.compile(r"^(SDL2?/|SDL[_.A-Za-z0-9]*\.h$)")
EMSCRIPTEN = re.compile(r"^(emscripten/|emscripten\.h$)")
PLATFORM_CALL = re.compile(r"\bplatform::([A-Za-z_][A-Za-z0-9_]*)")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
STRING = re.compile(r'"(?:\\.|[^"\\\n])*"')


def layer_of(path):
    top = path.split("/", 1)[0]
    return top if top in RANK else None


def backend_of(path):
    for b in BACKENDS:
        if path.startswith(b + "/"):
            return b
    return None


def sources(root):
    for top in LAYERS:
        for dirpath, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    full = os.path.join(dirpath, name)
                    yield os.path.relpath(full, root).replace(os.sep, "/"), full


def findings_of(path, text):
    found = []
    layer = layer_of(path)
    backend = backend_of(path)
    for n, (bracket, target) in enumerate(INCLUDE.findall(text)):
        line = "%s: #include %s" % (path, target)
        if SDL.match(target) and backend != "platform/sdl":
            found.append(line + ": SDL outside platform/sdl")
        if EMSCRIPTEN.match(target) and backend != "platform/web":
            found.append(line + ": emscripten outside platform/web")
        if bracket != '"':
            continue
        to = layer_of(target)
        if layer == "physics" and to not in (None, "physics"):
            found.append(line + ": physics is pure computation and includes no other layer")
        elif to is not None and RANK[to] > RANK[layer]:
            found.append(line + ": %s reaches up to %s" % (layer, to))
        to_backend = backend_of(target)
        if to_backend is not None and layer == "platform" and to_backend != backend:
            found.append(line + ": %s includes the backend %s" %
                         (backend or "the portable platform", to_backend))
        if layer in COURSEWARE and to == "platform" and target not in PROGRAM_HEADERS:
            found.append(line + ": the courseware uses only the platform's program headers")
    if layer in COURSEWARE:
        code = STRING.sub('""', COMMENT.sub(" ", text))
        if re.search(r"\busing\s+namespace\s+platform\b", code):
            found.append("%s: using namespace platform hides backend-side calls" % path)
        for name in sorted(set(PLATFORM_CALL.findall(code)) & BACKEND_SIDE):
            found.append("%s: platform::%s is for backends and drivers, not the courseware" %
                         (path, name))
    return found


BACKEND_LIBRARIES = {"velmora_sdl", "velmora_web", "velmora_headless"}
LINK = re.compile(r"target_link_libraries\s*\(\s*(\S+)([^)]*)\)", re.S)


def cmake_findings(root):
    found = []
    for dirpath, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith((".", "build")) and d != "node_modules"]
        if "CMakeLists.txt" not in files:
            continue
        full = os.path.join(dirpath, "CMakeLists.txt")
        path = os.path.relpath(full, root).replace(os.sep, "/")
        with open(full, encoding="utf-8", errors="replace") as f:
            text = COMMENT_CMAKE.sub("", f.read())
        for target, libs in LINK.findall(text):
            if target in BACKEND_LIBRARIES and "velmora_courseware" in libs.split():
                found.append("%s: %s links the courseware; a backend knows only the platform" %
                             (path, target))
    return found


COMMENT_CMAKE = re.compile(r"#[^\n]*")


def check(root):
    found = []
    for path, full in sources(root):
        with open(full, encoding="utf-8", errors="replace") as f:
            found += findings_of(path, f.read())
    return found + cmake_findings(root)


def graph(root):
    arrows = {}
    for path, full in sources(root):
        with open(full, encoding="utf-8", errors="replace") as f:
            text = f.read()
        src = layer_of(path)
        if backend_of(path):
            src = backend_of(path)
        for bracket, target in INCLUDE.findall(text):
            to = layer_of(target) if bracket == '"' else None
            if to is None:
                continue
            to = backend_of(target) or to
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
