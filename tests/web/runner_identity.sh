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
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The experiments are written once in documents/experiments/*.exp; the
# make-documents beside the native runner writes one script for each run.
"$(dirname "$native")/make-documents" scripts "$top/documents" "$work/experiments" > /dev/null
if [ "$which" = all ]; then
  scripts=("$work"/experiments/*/*/script.txt "$top"/documents/shots/*.txt "$top"/packaging/screenshots/*.txt "$top"/tools/scripts/*.txt)
else
  scripts=("$work"/experiments/{1_solids/0,3_temperatura/1,4_agitacio/0,5_filtracio/1,6_evaporacio/0,8_cristal_solid/0,9_marcar/0}/script.txt
           "$top"/documents/shots/{crono,temperatura}.txt)
fi
for script in "${scripts[@]}"; do
  [ -f "$script" ] || { echo "no such script: $script"; exit 1; }
done

run() {  # run RUNNER-COMMAND OUT SCRIPT SCREEN SEED
  local name
  name=$(basename "$(dirname "$3")")-$(basename "$3" .txt)
  case $3 in "$work"/experiments/*) name=$(basename "$(dirname "$(dirname "$3")")")-$(basename "$(dirname "$3")") ;; esac
  local dir="$2/$name/$4-$5"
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
# An experiment that ends in an error would compare nothing of the model.
for status in "$work"/native/[0-9]_*/*/status.txt; do
  [ "$(cat "$status")" = 0 ] || { echo "the experiment run ${status#"$work"/native/} ended with status $(cat "$status")"; exit 1; }
done
cases=$(find "$work/native" -name status.txt | wc -l)
files=$(find "$work/native" -type f | wc -l)
echo "identical: ${#scripts[@]} scripts, $cases runs, $files files"
