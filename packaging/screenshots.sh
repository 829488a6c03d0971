#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the screenshots of the README and of the metainfo with the picture
# tool vesmora-pictures (the headless runner's scripts on the Qt binding, so
# the pictures have the program's real look): each script in packaging/screenshots/ saves one picture of the main
# window at 1024 x 768 with seed 1 and a calibration of 216 particles (a block
# of 6 a side, as on a usual classroom computer), so the same program gives
# the same pictures.
# Usage: screenshots.sh PICTURE-TOOL OUTPUT-FOLDER
set -euo pipefail
runner=$(readlink -f "$1")
out=$(mkdir -p "$2" && readlink -f "$2")
scripts=$(dirname "$(readlink -f "$0")")/screenshots
calibration=$(mktemp)
printf ' .07\r\n 216\r\n' > "$calibration"
cd "$out"
messages=$(mktemp)
trap 'rm -f "$calibration" "$messages"' EXIT
for script in "$scripts"/*.txt; do
  QT_QPA_PLATFORM=offscreen "$runner" --screen 1024x768 --seed 1 --calibration "$calibration" "$script" 2> "$messages" > /dev/null ||
    { cat "$messages" >&2; exit 1; }
  grep -v 'does not support propagateSizeHints' "$messages" >&2 || true
  # A step that cannot be done would leave the picture showing something else.
  if grep -q "nothing happens" "$messages"; then
    echo "screenshots: a step of $script cannot be done" >&2
    exit 1
  fi
  echo "$out/$(basename "$script" .txt).png"
done
