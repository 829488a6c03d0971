#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The house style as a check: every tracked C++ source formatted by
# .clang-format, clean under .clang-tidy (with the compile commands of BUILD),
# the Markdown pages untouched by the C++ formatter, and every source file
# opening with its licence line.
# usage: tools/dev/check_style.sh [BUILD]
set -uo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
status=0

mapfile -t cxx < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${cxx[@]}"; then
  echo "check_style: run clang-format -i on the files above" >&2
  status=1
fi

# Only C++ goes through the formatter: one run over a Markdown page turns its
# headings into directives ("#Title") and its diagrams into expressions. Outside
# code blocks a heading is hashes, a space and a word; a fence opens or closes
# with at most a language name after it.
mapfile -t pages < <(git ls-files '*.md')
if ! awk 'FNR == 1 { fenced = 0 }
          /^```/ { if ($0 !~ /^```[A-Za-z0-9_-]*$/) { print FILENAME ":" FNR ": " $0; bad = 1 } fenced = !fenced; next }
          !fenced && /^#+([^# ]|  *#)/ { print FILENAME ":" FNR ": " $0; bad = 1 }
          END { exit bad }' "${pages[@]}"; then
  echo "check_style: the lines above read as formatted C++, not Markdown" >&2
  status=1
fi

missing=$(for f in $(tools/dev/licensed_sources.sh); do
  head -n 3 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || echo "$f"
done)
if [ -n "$missing" ]; then
  printf 'check_style: no SPDX licence line near the top of:\n%s\n' "$missing" >&2
  status=1
fi

if [ -f "$build/compile_commands.json" ]; then
  # The browser's sources build with em++ only, so the native compile commands lack them.
  mapfile -t units < <(git ls-files 'platform/*.cpp' 'simulator/*.cpp' 'launcher/*.cpp' 'tools/*.cpp' 'apps/*.cpp' |
    grep -v -e '^platform/web/' -e '^apps/web_main.cpp$')
  if ! printf '%s\n' "${units[@]}" | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet 2>/dev/null; then
    echo "check_style: clang-tidy found the faults above" >&2
    status=1
  fi
else
  echo "check_style: no $build/compile_commands.json, clang-tidy skipped" >&2
  status=1
fi
exit $status
