# SPDX-License-Identifier: GPL-2.0-or-later
"""tools/check_static.sh on a build given by its absolute path: the tests and the
benchmarks in its compile database are left out, so a finding there (cppcheck
cannot parse the test macros) does not fail the check, and the program's files
are still checked. Usage: test_check_static.py SOURCE_DIR BUILD_DIR (exit 77 when
clang-tidy or cppcheck is not installed)."""

import json
import os
import shutil
import subprocess
import sys
import tempfile


def main():
    source, build = sys.argv[1], sys.argv[2]
    if not (shutil.which("clang-tidy") and shutil.which("cppcheck")):
        print("clang-tidy or cppcheck is not installed")
        return 77
    entries = json.load(open(os.path.join(build, "compile_commands.json")))
    wanted = ("tests/unit/test_graph.cpp", "bench/", "platform/random.cpp")
    picked = [e for e in entries if any(w in e["file"] for w in wanted)]
    assert any("tests/unit/test_graph.cpp" in e["file"] for e in picked), "no test entry"
    with tempfile.TemporaryDirectory() as scratch:
        with open(os.path.join(scratch, "compile_commands.json"), "w") as f:
            json.dump(picked, f)
        proc = subprocess.run([os.path.join(source, "tools/check_static.sh"),
                               os.path.abspath(scratch)], capture_output=True, text=True)
    out = proc.stdout + proc.stderr
    print(out)
    failed = []
    if proc.returncode != 0:
        failed.append("exit code %d" % proc.returncode)
    if "clang-tidy: 1 files" not in out or "cppcheck: 1 files" not in out:
        failed.append("the program's one file was not what was checked")
    if "tests/" in out or "bench/" in out:
        failed.append("a test or benchmark file was checked")
    for why in failed:
        print("FAIL: " + why)
    return 1 if failed else 0


sys.exit(main())
