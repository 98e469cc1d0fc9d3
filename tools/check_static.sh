#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Static analysis of the program's code: clang-tidy with the checks in
# .clang-tidy, and cppcheck. Usage: tools/check_static.sh BUILD_DIR (a configured
# build, for its compile_commands.json). Exit 0 clean, 1 findings, 77 when
# clang-tidy or cppcheck is not installed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: tools/check_static.sh BUILD_DIR}
db=$build/compile_commands.json
for tool in clang-tidy cppcheck; do
  if ! command -v "$tool" >/dev/null; then
    echo "check_static: $tool is not installed; static analysis skipped" >&2
    exit 77
  fi
done
[ -f "$db" ] || { echo "check_static: no $db (configure the build first)" >&2; exit 2; }

# The program's own sources: not the tests, the benchmarks, or the generated
# font tables and icon pixels. Both tools get a compile database of these files
# alone: cppcheck's -i matches paths as they are written in the database, so
# with absolute paths (any build) it would exclude nothing.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mapfile -t files < <(python3 - "$db" "$scratch/compile_commands.json" <<'PY'
import json, os, re, sys
root = os.getcwd() + "/"
kept, seen = [], set()
for entry in json.load(open(sys.argv[1])):
    f = os.path.normpath(os.path.join(entry.get("directory", ""), entry["file"]))
    rel = f[len(root):] if f.startswith(root) else f
    # A file built into two targets is analysed once (clang-tidy runs every
    # entry it finds for a file).
    if f in seen:
        continue
    seen.add(f)
    if re.match(r"(app|lessons|physics|platform|shell|toolkit|tools)/", rel) and \
       not rel.startswith("platform/fonts/") and not rel.endswith("_pixels.cpp"):
        kept.append(dict(entry, file=f))
json.dump(kept, open(sys.argv[2], "w"), indent=1)
for f in sorted({e["file"] for e in kept}):
    print(f[len(root):])
PY
)
[ ${#files[@]} -gt 0 ] || { echo "check_static: no program sources in $db" >&2; exit 2; }
jobs=$(nproc 2>/dev/null || echo 2)
status=0

echo "clang-tidy: ${#files[@]} files"
printf '%s\n' "${files[@]}" |
  xargs -P "$jobs" -n 2 clang-tidy -p "$scratch" --quiet 2>/dev/null || status=1

# Style hints left out: raw loops (useStlAlgorithm), variable scope, const
# array parameters of the procedures' fixed signatures, exp(x) - 1 where x is
# never small.
echo "cppcheck: ${#files[@]} files"
cppcheck --project="$scratch/compile_commands.json" -j "$jobs" --quiet --inline-suppr \
  --error-exitcode=1 \
  --std=c++20 --enable=warning,style,performance,portability \
  --suppress=missingIncludeSystem --suppress=useStlAlgorithm --suppress=variableScope \
  --suppress=constParameter --suppress=unpreciseMathCall \
  --template='{file}:{line}: {severity} [{id}] {message}' || status=1

[ "$status" -eq 0 ] && echo "check_static: clean"
exit "$status"
