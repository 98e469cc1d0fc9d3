#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Every writable global of the courseware goes back to its start value when a run
begins: each one the courseware libraries define must be named in a StartValues
registration (toolkit/start_values.h) in the file that defines it. Read from the
libraries' symbols (nm), so a global added anywhere is found.

Not state: a constant, that is a kName declared const or constexpr in its file or a
header that file includes (a kName that is neither is state like any other); a
function-local static declared constexpr; a function-local static listed below as
built once, with the reason; and the few globals listed below. Any other
function-local static is state, and needs a registration it cannot have: make it a
registered global, a constant, or list it with its reason.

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

# Function-local statics built once from constants and never changed after, keyed
# by function and name as nm shows them, with the file and the reason.
BUILT_ONCE = {
    "AtomsTopicPages()::pages": ("topics_atoms.cpp", "the area's page table, const"),
    "NucleusTopicPages()::pages": ("topics_nucleus.cpp", "the area's page table, const"),
    "ParticlesTopicPages()::pages": ("topics_particles.cpp", "the area's page table, const"),
    "QuantumTopicPages()::pages": ("topics_quantum.cpp", "the area's page table, const"),
    "StableNuclides()::nuclides": ("stable_nuclides.cpp", "the nuclide table, const"),
    "ComptonQuiz()::quiz": ("quiz_questions.cpp", "the quiz's questions, const"),
    "PhotoelectricQuiz()::quiz": ("quiz_questions.cpp", "the quiz's questions, const"),
}

REGISTRATION = re.compile(r"\bStartValues\s+\w+\s*\(([^;]*)\)\s*;", re.S)
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def sources(root):
    """Source file name -> its tree paths (a name may be in two folders)."""
    found = {}
    for layer in COURSEWARE:
        for folder, _, files in os.walk(os.path.join(root, layer)):
            for name in files:
                if name.endswith(".cpp"):
                    found.setdefault(name, []).append(os.path.join(folder, name))
    return found


def read_code(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return COMMENT.sub("", f.read())


def registered(files):
    """Source file name -> the names its registrations list."""
    names = {}
    for name, paths in files.items():
        listed = names.setdefault(name, set())
        for path in paths:
            for match in REGISTRATION.finditer(read_code(path)):
                listed.update(IDENTIFIER.findall(match.group(1)))
    return names


def code_seen_by(path, root, seen=None):
    """The file's code and that of the project headers it includes, transitively."""
    seen = set() if seen is None else seen
    if path in seen or not os.path.isfile(path):
        return ""
    seen.add(path)
    code = read_code(path)
    parts = [code]
    for target in INCLUDE.findall(code):
        parts.append(code_seen_by(os.path.join(root, target), root, seen))
    return "\n".join(parts)


def declared_constant(name, code, keyword=r"(?:const|constexpr)"):
    """Is `name` declared with the keyword (const or constexpr) before it?"""
    return re.search(r"\b%s\b[^;{}=]*\b%s\b\s*(?:\[|=|\{|\(|;)" % (keyword, re.escape(name)),
                     code) is not None


def last_name(symbol):
    """The object's own name: `a::(anonymous namespace)::b[abi:cxx11]` -> `b`."""
    symbol = re.sub(r"\[abi:[^\]]*\]", "", symbol)
    return symbol.rsplit("::", 1)[-1]


def local_key(symbol):
    """`(anonymous namespace)::Table(int)::cache` -> `Table(int)::cache`; None at namespace scope."""
    symbol = re.sub(r"\[abi:[^\]]*\]", "", symbol)
    match = re.search(r"(?:^|::)([A-Za-z_][\w]*\([^()]*\)(?:\s*const)?::\w+)$", symbol)
    return match.group(1) if match else None


def globals_of(library):
    """(source file name, object's name, symbol) of every writable global and
    function-local static."""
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
        if symbol.startswith(("guard variable", "typeinfo", "vtable")):
            continue
        if "StartValues" in symbol or "{lambda(" in symbol:  # the registrations' own lambdas
            continue
        # The compiler's and sanitizers' own (__odr_asan.X, constinit.3, switch.table.F).
        if symbol.startswith("__") or "." in symbol or symbol == "constinit":
            continue
        found.add((member, last_name(symbol), symbol))
    return found


def finding(source, name, symbol, names, files, root):
    """Why the object is state with no start value, or None when it is not."""
    code = "\n".join(code_seen_by(p, root) for p in files.get(source, []))
    key = local_key(symbol)
    if key is not None:
        if declared_constant(name, code, r"constexpr"):
            return None
        listed = BUILT_ONCE.get(key)
        if listed and listed[0] == source:
            return None
        return "a function-local static is state: register a global, or list it as built once"
    if re.match(r"k[A-Z0-9]", name) and declared_constant(name, code):
        return None
    if name in names.get(source, set()) or os.path.basename(NOT_STATE.get(name, "")) == source:
        return None
    if re.match(r"k[A-Z0-9]", name):
        return "named like a constant but not declared const: a global without a StartValues registration"
    return "a global without a StartValues registration in that file"


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    libraries, root = argv[1:-1], argv[-1]
    files = sources(root)
    names = registered(files)
    found = set().union(*(globals_of(library) for library in libraries))
    findings = []
    for source, name, symbol in sorted(found):
        why = finding(source, name, symbol, names, files, root)
        if why:
            findings.append("%s: %s: %s" % (source, symbol, why))
    for line in findings:
        print(line)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
