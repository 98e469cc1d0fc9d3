#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""tools/check_start_values.py on a small library built here: a global registered in
its own file passes, constants (declared const or constexpr) and function-local statics
listed as built once are no state; a global left out, registered only in another file
under the same name, named like a constant without being one, or a function-local
static not listed, is named.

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
                        "extern const int kLimits[2] = {1, 2};\n"
                        "int kLastAngle = 0;\n"
                        "const char* const* Names() {\n"
                        "  static constexpr const char* kNames[] = {\"a\", \"b\"};\n"
                        "  return kNames;\n}\n",
    # A table built once, as the checker's list names it.
    "shell/topics_atoms.cpp": "#include <vector>\n#include \"shell/rows.h\"\n"
                              "const std::vector<int>& AtomsTopicPages() {\n"
                              "  static const std::vector<int> pages = {1, 2};\n  return pages;\n}\n"
                              "std::vector<int> kRows = {3};  // named as a constant, but not one\n"
                              "const std::vector<int> kSpare = {4};\n"
                              "int FirstRow() { return kHeaderRows[0]; }\n",
    # Declared const in a header the file includes: a constant too.
    "shell/rows.h": "#pragma once\n#include <vector>\n"
                    "static const std::vector<int> kHeaderRows = {5};\n",
    # The same name as wien.cpp's, but not registered here.
    "lessons/photo.cpp": REGISTRY + "namespace {\nstruct S { int a = 2; };\nS settings;\n}\n"
                         "int SettingsA() { return settings.a; }\n",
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
        for path in SOURCES:
            source = os.path.join(root, path)
            if not source.endswith(".cpp"):
                continue
            objects.append(source + ".o")
            subprocess.run([cxx, "-std=c++20", "-I", root, "-c", source, "-o", objects[-1]],
                           check=True)
        library = os.path.join(root, "libcourseware.a")
        subprocess.run(["ar", "rcs", library] + objects, check=True)
        result = subprocess.run([sys.executable, CHECKER, library, root], capture_output=True,
                                text=True)
    lines = result.stdout.splitlines()
    failures = []
    if result.returncode != 1:
        failures.append("exit %d, not 1" % result.returncode)
    expected = ["photo.cpp: (anonymous namespace)::settings", "choices.cpp: LeptonsChoice",
                "wien.cpp: Table()::table: a function-local static is state",
                "wien.cpp: kLastAngle: named like a constant but not declared const",
                "topics_atoms.cpp: kRows: named like a constant but not declared const"]
    for phrase in expected:
        if not any(line.startswith(phrase) for line in lines):
            failures.append("not named: " + phrase)
    if len(lines) != len(expected):
        failures.append("findings beyond those expected: %r" % lines)
    for failure in failures:
        print("FAIL " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
