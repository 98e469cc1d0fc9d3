#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""tools/check_layers.py on small trees: each rule it enforces is broken once by a file
of its own and must be named; a tree that keeps the rules passes. Comments, strings and
permitted includes raise nothing, however they are spelt (angled, with ./ or ../)."""
import os
import subprocess
import sys
import tempfile

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                       "check_layers.py")

CLEAN = {
    "platform/graph.h": "#pragma once\n",
    "platform/keyboard.cpp": '#include "platform/keyboard.h"\n',
    "platform/sdl/window.cpp": '#include <SDL.h>\n#include "platform/graph.h"\n',
    "platform/web/page.cpp": '#include <emscripten/html5.h>\n#include "platform/graph.h"\n',
    "platform/headless/driver.cpp": '#include "platform/keyboard.h"\nvoid F() { platform::PushKey(1); }\n',
    "physics/light.cpp": '#include "physics/light.h"\n#include "physics/constants.h"\n',
    "toolkit/menu.cpp": '#include "platform/graph.h"\n#include "toolkit/menu.h"\n'
                        '#include <platform/keyboard.h>\n#include "./menu.h"\n'
                        '// namespace pf = platform; namespace platform { } #include MACRO\n',
    "lessons/wien.cpp": '#include "toolkit/navbar.h"\n#include "../toolkit/panel.h"\n'
                        'namespace platform_notes { int n; }\n'
                        '// platform::PushKey(13) would be wrong here\n'
                        'const char* k = "platform::PushKey";\n',
    "shell/topics/table.cpp": '#include "shell/topics/topic_types.h"\n#include "lessons/wien.h"\n',
    "shell/main.cpp": '#include "lessons/wien.h"\n#include "toolkit/menu.h"\n'
                      '#include "physics/light.h"\n'
                      'void G() { platform::MouseScreenStarts(); }\n',
    "app/main.cpp": '#include "shell/velmora.h"\n#include "platform/headless/driver.h"\n',
    "CMakeLists.txt": "# velmora_headless links velmora_courseware: not here\n"
                      "target_link_libraries(velmora_headless PUBLIC velmora_platform PNG::PNG)\n"
                      "target_link_libraries(velmora-script PRIVATE velmora_courseware velmora_headless)\n",
}

# file, text, a phrase the finding must contain
BROKEN = [
    ("platform/headless/dump.cpp", '#include "shell/choices.h"\n', "platform reaches up to shell"),
    ("lessons/fission.cpp", '#include "shell/choices.h"\n', "lessons reaches up to shell"),
    ("toolkit/panel.cpp", '#include "lessons/clouds.h"\n', "toolkit reaches up to lessons"),
    ("shell/page.cpp", '#include "app/options.h"\n', "shell reaches up to app"),
    ("physics/box.cpp", '#include "toolkit/drawing_kit.h"\n', "physics is pure computation"),
    ("physics/atoms.cpp", '#include "platform/graph.h"\n', "physics is pure computation"),
    ("platform/beep.cpp", '#include "physics/light.h"\n', "platform reaches up to physics"),
    ("platform/mouse.cpp", '#include "toolkit/session.h"\n', "platform reaches up to toolkit"),
    ("toolkit/help.cpp", "#include <SDL2/SDL.h>\n", "SDL outside platform/sdl"),
    ("app/velmora.cpp", "#include <SDL.h>\n", "SDL outside platform/sdl"),
    ("platform/headless/x.cpp", "#include <emscripten.h>\n", "emscripten outside platform/web"),
    ("platform/speaker.cpp", '#include "platform/sdl/tone.h"\n', "includes the backend platform/sdl"),
    ("platform/web/keys.cpp", '#include "platform/sdl/keys.h"\n', "includes the backend platform/sdl"),
    ("shell/topic.cpp", '#include "platform/framebuffer.h"\n', "program headers"),
    ("shell/topic2.cpp", "void H() { platform::PushKey(13); }\n", "platform::PushKey is for backends"),
    ("lessons/a.cpp", "void I() { platform::MouseButtonsChanged(1); }\n",
     "platform::MouseButtonsChanged is for backends"),
    ("toolkit/b.cpp", "using namespace platform;\n", "using namespace platform"),
    ("platform/web/CMakeLists.txt", "target_link_libraries(velmora_web PUBLIC\n  velmora_courseware)\n",
     "velmora_web links the courseware"),
    # Includes as the compiler resolves them, however spelt.
    ("toolkit/angled.cpp", "#include <shell/catalogue.h>\n", "toolkit reaches up to shell"),
    ("toolkit/dots.cpp", '#include "../shell/catalogue.h"\n', "toolkit reaches up to shell"),
    ("lessons/dots2.cpp", '#include "./../shell/x.h"\n', "lessons reaches up to shell"),
    ("physics/angled.cpp", "#include <platform/graph.h>\n", "physics is pure computation"),
    ("shell/feed.cpp", "#include <platform/keyboard_feed.h>\n", "program headers"),
    ("lessons/feed2.cpp", '#include "../platform/./mouse_feed.h"\n', "program headers"),
    ("lessons/run.cpp", '#include "platform/run.h"\n', "program headers"),
    ("toolkit/touch.cpp", '#include "platform/touch.h"\n', "program headers"),
    ("lessons/macro.cpp", '#define PAGE "shell/choices.h"\n#include PAGE\n', "include by macro"),
    ("shell/topics/page.cpp", '#include "shell/topic_page.h"\n', "shell/topics is below the rest of shell"),
    # Ways around the backend-side calls.
    ("lessons/alias.cpp", "namespace pf = platform;\nvoid F() { pf::PushKey(13); }\n",
     "an alias of namespace platform"),
    ("toolkit/inside.cpp", "namespace platform {\nvoid PushKey(unsigned char);\n}\n",
     "code inside namespace platform"),
    ("shell/nested.cpp", "namespace platform::sdl { int x; }\n", "code inside namespace platform"),
    ("physics/using.cpp", "using namespace ::platform;\n", "using namespace platform"),
    ("shell/spaced.cpp", "void F() { ::platform :: PushKey(1); }\n", "platform::PushKey is for backends"),
    # CMake, both ways.
    ("lessons/CMakeLists.txt", "target_link_libraries(velmora_courseware PUBLIC velmora_platform\n"
     "  velmora_sdl)\n", "velmora_courseware links the backend velmora_sdl"),
    ("physics/CMakeLists.txt", "target_link_libraries(velmora_physics PRIVATE velmora_platform)\n",
     "physics links nothing"),
    # Every folder with C++ has a place.
    ("extras/helper.cpp", "int Helper() { return 1; }\n", "no layer"),
    ("loose.h", "#pragma once\n", "no layer"),
]


def write_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(text)


def run_checker(root):
    proc = subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True)
    return proc.returncode, proc.stdout.splitlines()


def main():
    failures = []
    with tempfile.TemporaryDirectory(prefix="velmora-layers-") as root:
        write_tree(root, CLEAN)
        rc, lines = run_checker(root)
        if rc != 0 or lines:
            failures.append("a tree that keeps the rules: rc %d, %s" % (rc, lines))
        for path, text, phrase in BROKEN:
            with tempfile.TemporaryDirectory(prefix="velmora-layers-") as broken:
                write_tree(broken, CLEAN)
                write_tree(broken, {path: text})
                rc, lines = run_checker(broken)
                named = [l for l in lines if l.startswith(path + ":") and phrase in l]
                if rc != 1 or not named or len(lines) != 1:
                    failures.append("%s (%s): rc %d, %s" % (path, phrase, rc, lines))
    for f in failures:
        print("FAIL", f)
    print("%d rules checked, %d failure(s)" % (len(BROKEN) + 1, len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
