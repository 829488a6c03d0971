#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `make install` into a staging folder (DESTDIR) with the package's prefix:
# the installed command starts the launcher in the installed folder from any
# working folder, the launcher writes its calibration file in the user's
# private cache folder when there is no session runtime folder, an experiment
# file given to it starts the simulator on it, and the uninstall removes every
# file the install put in place.
set -euo pipefail
build=$1 source=$2
work=$(mktemp -d)
launcher=
cleanup() {
  [ -z "$launcher" ] || kill "$launcher" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
stage=$work/stage
manifest=$build/install_manifest.txt

DESTDIR=$stage cmake --install "$build" --prefix /usr > "$work/install.log"
for f in usr/bin/brivanto usr/lib/brivanto/Lumaret usr/lib/brivanto/Arxius_models/Vesmora; do
  [ -x "$stage/$f" ] || { echo "not installed: $f"; exit 1; }
done
for f in "$source"/Arxius_models/*; do
  cmp -s "$f" "$stage/usr/lib/brivanto/Arxius_models/$(basename "$f")" || { echo "not installed: $f"; exit 1; }
done
# Nothing of the developers' side: no tests, benchmarks or tools.
if find "$stage" -type f | grep -E 'test|bench|headless|make-|probe'; then echo "developer files installed"; exit 1; fi

# The command from an unrelated working folder, with no session runtime folder.
mkdir -p "$work/home" "$work/elsewhere"
(cd "$work/elsewhere" && exec env -u XDG_RUNTIME_DIR -u XDG_CACHE_HOME HOME="$work/home" QT_QPA_PLATFORM=offscreen \
  "$stage/usr/bin/brivanto" > "$work/launcher.log" 2>&1) &
launcher=$!
id=$(sed -n "s/^BRIVANTO_ID:STRING=//p" "$build/CMakeCache.txt")
calibration=$work/home/.cache/$id/Optim_boles.txt
for _ in $(seq 600); do [ -s "$calibration" ] && break; sleep 0.2; done
[ -s "$calibration" ] || { cat "$work/launcher.log"; echo "no calibration file in $calibration"; exit 1; }
[ "$(readlink "/proc/$launcher/cwd")" = "$stage/usr/lib/brivanto" ] || {
  echo "the launcher works in $(readlink "/proc/$launcher/cwd")"; exit 1; }
[ "$(stat -c %a "$work/home/.cache/$id")" = 700 ] || { echo "the calibration folder is not private"; exit 1; }
if grep -q 'XDG_RUNTIME_DIR' "$work/launcher.log"; then cat "$work/launcher.log"; echo "Qt fell back to its own runtime folder"; exit 1; fi
kill "$launcher"
wait "$launcher" 2> /dev/null || true
launcher=

# An experiment file given by a relative path (a double click gives one too):
# the simulator itself starts, in the installed folder, with the file's absolute path.
cp "$source/documents/experiments/2_quantitat.brivanto" "$work/elsewhere/preparat.brivanto"
(cd "$work/elsewhere" && exec env -u XDG_RUNTIME_DIR HOME="$work/home" QT_QPA_PLATFORM=offscreen \
  "$stage/usr/bin/brivanto" preparat.brivanto > "$work/simulator.log" 2>&1) &
launcher=$!
for _ in $(seq 100); do [ "$(readlink "/proc/$launcher/exe")" = "$stage/usr/lib/brivanto/Arxius_models/Vesmora" ] && break; sleep 0.1; done
[ "$(readlink "/proc/$launcher/exe")" = "$stage/usr/lib/brivanto/Arxius_models/Vesmora" ] || {
  cat "$work/simulator.log"; echo "brivanto FILE started $(readlink "/proc/$launcher/exe")"; exit 1; }
[ "$(readlink "/proc/$launcher/cwd")" = "$stage/usr/lib/brivanto" ] || {
  echo "the simulator works in $(readlink "/proc/$launcher/cwd")"; exit 1; }
tr '\0' '\n' < "/proc/$launcher/cmdline" | grep -qx "$work/elsewhere/preparat.brivanto" || {
  echo "the simulator was given $(tr '\0' ' ' < "/proc/$launcher/cmdline")"; exit 1; }
kill "$launcher"
wait "$launcher" 2> /dev/null || true
launcher=

DESTDIR=$stage cmake -DMANIFEST="$manifest" -DPREFIX=/usr -P "$source/packaging/uninstall.cmake" > "$work/uninstall.log"
left=$(find "$stage" -type f -o -type l)
[ -z "$left" ] || { echo "left after uninstall:"; echo "$left"; exit 1; }
for d in usr/lib/brivanto usr/share/doc/brivanto; do
  [ ! -e "$stage/$d" ] || { echo "left after uninstall: $d"; exit 1; }
done
echo "installed, started from another folder and uninstalled"
