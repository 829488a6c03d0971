#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The peak memory (resident set) of the launcher, from its start through the
# calibration to the title window, and of the simulator at its start, against
# a minimal Qt window, each on a display of its own (Xvfb) and with a private
# runtime and home folder, so that no other running launcher is found.
# usage: bench/memory/peaks.sh BUILD [SCREEN]   (make bench-memory)
set -euo pipefail
build=$(cd "$1" && pwd)
screen=${2:-1366x768}
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/dist/Arxius_models" "$work/home" "$work/run"
chmod 700 "$work/run"
cp -r "$top/Arxius_models/." "$work/dist/Arxius_models/"
cp "$build/Lumaret" "$work/dist/Lumaret"
cp "$build/Vesmora" "$work/dist/Arxius_models/Vesmora"
display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 "${screen}x24" -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display XDG_RUNTIME_DIR=$work/run HOME=$work/home

# The highest resident set of a program of ours (in FOLDER) after SECONDS, in kB.
peak() {
  local folder=$1 seconds=$2
  shift 2
  (cd "$folder" && exec "$@" > /dev/null 2>&1) &
  local pid=$!
  sleep "$seconds"
  local kb
  kb=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "${kb:-0}"
}

minimal=$(peak "$work" 3 "$build/bench/brivanto-minimal-window" 10)
# The calibration ends within ten seconds on any machine that reaches the
# largest block; the title window then opens.
launcher=$(peak "$work/dist" 14 ./Lumaret)
simulator=$(peak "$work/dist/Arxius_models" 6 ./Vesmora)
report() { awk -v n="$1" -v kb="$2" -v base="$minimal" 'BEGIN { printf "%-24s %6.1f MiB  %4.2f x the minimal window\n", n, kb / 1024, kb / base }'; }
report "minimal Qt window" "$minimal"
report "launcher (Lumaret)" "$launcher"
report "simulator (Vesmora)" "$simulator"
