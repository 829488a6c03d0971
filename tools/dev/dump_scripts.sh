#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every experiment and picture script through a headless runner at three
# screens and two seeds, each in a folder of its own, so that two builds (two
# compilers, the native and the browser runner, before and after a change) can
# be compared file by file: `diff -r A B`.
#
# usage: tools/dev/dump_scripts.sh RUNNER OUTDIR [SCREEN...]
# RUNNER is a command (quoted when it has arguments, e.g. "node runner.js").
set -euo pipefail
runner=$1
# A runner given as a path keeps working from inside the case folders.
first=${runner%% *}
[ -e "$first" ] && runner="$(cd "$(dirname "$first")" && pwd)/$(basename "$first")${runner#"$first"}"
out=$2
shift 2
screens=("$@")
[ ${#screens[@]} -gt 0 ] || screens=(800x600 1366x768 3840x2160)
top=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$out"
out=$(cd "$out" && pwd)
shopt -s nullglob
scripts=("$top"/documents/shots/*.txt "$top"/packaging/screenshots/*.txt "$top"/tools/scripts/*.txt)
# The experiments are written once in documents/experiments/*.exp; make-documents
# (BRIVANTO_MAKE_DOCUMENTS, else the one beside a runner given as a path) writes
# one script for each of their runs.
expanded=$(mktemp -d)
trap 'rm -rf "$expanded"' EXIT
make_documents=${BRIVANTO_MAKE_DOCUMENTS:-$(dirname "$first")/make-documents}
if [ -x "$make_documents" ]; then
  "$make_documents" scripts "$top/documents" "$expanded" > /dev/null
  scripts+=("$expanded"/*/*/script.txt)
fi
# One case a line (folder, screen, seed, script), run side by side on every core.
for script in "${scripts[@]}"; do
  name=$(basename "$(dirname "$script")")-$(basename "$script" .txt)
  case $script in "$expanded"/*) name=experiments-$(basename "$(dirname "$(dirname "$script")")")-$(basename "$(dirname "$script")") ;; esac
  for screen in "${screens[@]}"; do
    for seed in 1 7; do
      printf '%s\t%s\t%s\t%s\n' "$out/$name/$screen-$seed" "$screen" "$seed" "$script"
    done
  done
done > "$expanded/cases.tsv"
run_case() {  # run_case DIR SCREEN SEED SCRIPT
  mkdir -p "$1"
  # shellcheck disable=SC2086
  (cd "$1" && $runner --fake-clock --screen "$2" --seed "$3" "$4" >stdout.txt 2>stderr.txt && echo 0 >status.txt || echo $? >status.txt)
}
export -f run_case
export runner
tr '\t' '\n' < "$expanded/cases.tsv" | xargs -d '\n' -n 4 -P "$(nproc)" bash -c 'run_case "$@"' _
