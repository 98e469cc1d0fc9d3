#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""tools/check_start_values.py on a small library built here: a global registered in
its own file passes, constants and function-local tables are no state, and a global
left out, or registered only in another file under the same name, is named.

Usage: test_check_start_values.py CXX"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKER = os.path.join(HERE, "..", "..", "tools", "check_start_values.py")

REGISTRY = "struct StartValues { template <class... T> StartValues(T&...) {} };\n"

SOURCES = {
    "toolkit/menu.cpp": REGISTRY + "int MenuCount = 3;\nint MenuSelected = 1;\n"
                        "const StartValues kMenuStart(MenuCount, MenuSelected);\n",
    "lessons/wien.cpp": REGISTRY + "namespace {\nstruct S { int a = 1; };\nS settings;\n"
                        "const StartValues kWienStart(settings);\n}\n"
                        "int* Table() { static int table[4] = {1}; return table; }\n"
                        "extern const int kLimits[2] = {1, 2};\n",
    # The same name as wien.cpp's, but not registered here.
    "lessons/photo.cpp": REGISTRY + "namespace {\nstruct S { int a = 2; };\nS settings;\n}\n"
                         "S* Settings() { return &settings; }\n",
    "shell/choices.cpp": REGISTRY + "short MainMenuChoice = 0;\nshort LeptonsChoice = 0;\n"
                         "const StartValues kChoicesStart(MainMenuChoice);\n",
}


def main(argv):
    cxx = argv[1] if len(argv) > 1 else "c++"
    with tempfile.TemporaryDirectory() as root:
        objects = []
        for path, text in SOURCES.items():
            source = os.path.join(root, path)
            os.makedirs(os.path.dirname(source), exist_ok=True)
            with open(source, "w") as f:
                f.write(text)
            objects.append(source + ".o")
            subprocess.run([cxx, "-std=c++20", "-c", source, "-o", objects[-1]], check=True)
        library = os.path.join(root, "libcourseware.a")
        subprocess.run(["ar", "rcs", library] + objects, check=True)
        result = subprocess.run([sys.executable, CHECKER, library, root], capture_output=True,
                                text=True)
    lines = result.stdout.splitlines()
    failures = []
    if result.returncode != 1:
        failures.append("exit %d, not 1" % result.returncode)
    expected = ["photo.cpp: (anonymous namespace)::settings", "choices.cpp: LeptonsChoice"]
    for phrase in expected:
        if not any(line.startswith(phrase) for line in lines):
            failures.append("not named: " + phrase)
    if len(lines) != len(expected):
        failures.append("findings beyond the two left out: %r" % lines)
    for failure in failures:
        print("FAIL " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
