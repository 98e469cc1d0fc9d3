#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Checks that C++ sources match the root .clang-format, changing nothing.
# Usage: tools/check_format.sh [FILE...]; without files, every C++ file of the
# project but the generated ones (platform/fonts/, the window icon). Lists each
# file that differs. Exit 0 all formatted, 1 some differ, 77 without clang-format.
# Fix a file with `clang-format -i FILE`.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
  echo "check_format: clang-format is not installed; format check skipped" >&2
  exit 77
fi
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.cpp' '*.h' |
                       grep -Ev '^platform/fonts/|^platform/sdl/window_icon_pixels\.cpp$')
fi
unformatted=()
for f in "${files[@]}"; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  printf '%s\n' "${unformatted[@]}"
  echo "check_format: ${#unformatted[@]} of ${#files[@]} files differ from .clang-format" >&2
  exit 1
fi
echo "check_format: ${#files[@]} files formatted"
