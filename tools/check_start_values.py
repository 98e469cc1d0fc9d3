#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Every writable global of the courseware goes back to its start value when a run
begins: each one the courseware library defines must be named in a StartValues
registration (toolkit/start_values.h) in the file that defines it. Read from the
library's symbols (nm), so a global added anywhere is found. Constants (kName), the tables that
function-local statics build once, and the few globals listed below are not state.

Usage: tools/check_start_values.py LIBRARY... ROOT   exit 0 clean, 1 with findings
"""
import os
import re
import subprocess
import sys

COURSEWARE = ["physics", "toolkit", "lessons", "shell"]

# Globals that need no reset, with the reason.
NOT_STATE = {
    # Points at a LabelHold's texts only while that object lives; its destructor
    # clears it, also when a run ends by unwinding.
    "held": "toolkit/drawing_kit.cpp",
}

REGISTRATION = re.compile(r"\bStartValues\s+\w+\s*\(([^;]*)\)\s*;", re.S)
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)


def registered(root):
    """Source file name -> the names its registrations list."""
    names = {}
    for layer in COURSEWARE:
        for folder, _, files in os.walk(os.path.join(root, layer)):
            for name in files:
                if not name.endswith(".cpp"):
                    continue
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    text = COMMENT.sub("", f.read())
                listed = names.setdefault(name, set())
                for match in REGISTRATION.finditer(text):
                    listed.update(IDENTIFIER.findall(match.group(1)))
    return names


def last_name(symbol):
    """The object's own name: `a::(anonymous namespace)::b[abi:cxx11]` -> `b`."""
    symbol = re.sub(r"\[abi:[^\]]*\]", "", symbol)
    return symbol.rsplit("::", 1)[-1]


def globals_of(library):
    """(source file name, object's name, symbol) of every writable global."""
    out = subprocess.run(["nm", "-C", "--defined-only", library], check=True,
                         capture_output=True, text=True).stdout
    found = set()
    member = ""
    for line in out.splitlines():
        if line.endswith(".o:"):  # the archive member that follows: NAME.cpp.o
            member = line[:-len(".o:")]
            continue
        parts = line.split(None, 2)
        if len(parts) != 3 or parts[1] not in "bBdD":
            continue
        symbol = parts[2]
        if symbol.startswith(("guard variable", "typeinfo", "vtable")) or "()::" in symbol:
            continue
        if "StartValues" in symbol:  # the registrations' own lambdas
            continue
        # The compiler's and sanitizers' own (__odr_asan.X, constinit.3, switch.table.F).
        if symbol.startswith("__") or "." in symbol or symbol == "constinit":
            continue
        name = last_name(symbol)
        if re.match(r"k[A-Z0-9]", name):
            continue
        found.add((member, name, symbol))
    return found


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    libraries, root = argv[1:-1], argv[-1]
    names = registered(root)
    found = set().union(*(globals_of(library) for library in libraries))
    findings = sorted((source, symbol) for source, name, symbol in found
                      if name not in names.get(source, set()) and
                      os.path.basename(NOT_STATE.get(name, "")) != source)
    for source, symbol in findings:
        print("%s: %s: a global without a StartValues registration in that file" %
              (source, symbol))
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
