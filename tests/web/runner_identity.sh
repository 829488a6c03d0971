#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The simulator's runner compiled to WebAssembly, run by node, writes the same
# files as the native runner of the same sources: every dump, picture, output
# and status, byte for byte, for each script at three screens and two seeds.
#
# usage: runner_identity.sh NATIVE_RUNNER WEB_RUNNER_JS [all|sample]
# "sample" (what `make test` runs) takes one experiment of each kind and two
# picture scripts; "all" (CI) every experiment and picture script.
set -euo pipefail
native=$(realpath "$1")
web=$(realpath "$2")
which=${3:-sample}
top=$(cd "$(dirname "$0")/../.." && pwd)
if [ "$which" = all ]; then
  scripts=("$top"/documents/experiments/*.txt "$top"/documents/shots/*.txt "$top"/packaging/screenshots/*.txt "$top"/tools/scripts/*.txt)
else
  scripts=("$top"/documents/experiments/{1a_sulfat_20,3_agitacio,4_filtracio_2,5_evaporacio,6_cristal_sulfat_0,9_marcar}.txt
           "$top"/documents/shots/{crono,temperatura}.txt)
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {  # run RUNNER-COMMAND OUT SCRIPT SCREEN SEED
  local dir="$2/$(basename "$(dirname "$3")")-$(basename "$3" .txt)/$4-$5"
  mkdir -p "$dir"
  # shellcheck disable=SC2086
  (cd "$dir" && $1 --fake-clock --screen "$4" --seed "$5" "$3" >stdout.txt 2>stderr.txt && echo 0 >status.txt || echo $? >status.txt)
}

for script in "${scripts[@]}"; do
  for screen in 800x600 1366x768 3840x2160; do
    for seed in 1 7; do
      run "$native" "$work/native" "$script" "$screen" "$seed" &
      run "node $web" "$work/web" "$script" "$screen" "$seed" &
      wait
    done
  done
done

if ! diff -r "$work/native" "$work/web" > "$work/diff.txt"; then
  echo "the browser's runner differs from the native one:"
  head -40 "$work/diff.txt"
  exit 1
fi
cases=$(find "$work/native" -name status.txt | wc -l)
files=$(find "$work/native" -type f | wc -l)
echo "identical: ${#scripts[@]} scripts, $cases runs, $files files"
