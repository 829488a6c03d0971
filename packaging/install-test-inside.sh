#!/usr/bin/env bash
# The part of install-test.sh that runs inside the clean root, as root: starts
# an X server, then runs the installed program as the user "pupil", who has no
# session runtime folder, from a folder of their own.
set -euo pipefail
fail() { echo "FAILED: $*"; for f in /tmp/launcher.log /tmp/opened; do [ -f "$f" ] && { echo "--- $f"; cat "$f"; }; done; exit 1; }

pid_of() {  # the process of the user pupil called $1
  local p
  for p in /proc/[0-9]*; do
    [ "$(cat "$p/comm" 2>/dev/null)" = "$1" ] && [ "$(stat -c %U "$p")" = pupil ] && { echo "${p#/proc/}"; return 0; }
  done
  return 1
}
wait_for() {  # wait_for SECONDS COMMAND...: until the command succeeds
  local limit=$1; shift
  for ((i = 0; i < limit * 5; i++)); do "$@" > /dev/null 2>&1 && return 0; sleep 0.2; done
  return 1
}
has_window() { xwininfo -display "$display" -root -tree | grep -F "\"$1\"" > /dev/null; }

# What the dependencies bring that the programs look for by name.
[ -f /usr/share/qt6/translations/qtbase_ca.qm ] || fail "Qt's Catalan translations are not installed"
fc-list | grep -q 'Liberation Sans' || fail "the Liberation fonts are not installed"
[ -x /usr/bin/xdg-open ] || fail "xdg-open is not installed"

useradd -m pupil
# A stand-in for the applications that open documents: xdg-open, finding no
# desktop and no application, hands the file to $BROWSER.
cat > /usr/local/bin/record-opened <<'SH'
#!/bin/sh
echo "$1" >> /tmp/opened
SH
chmod 755 /usr/local/bin/record-opened
touch /tmp/opened && chmod 666 /tmp/opened

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> /tmp/display 2> /tmp/xvfb.log &
wait_for 20 test -s /tmp/display || fail "the X server did not start"
display=:$(head -1 /tmp/display)
export DISPLAY=$display

# The launcher, started as a teacher would, from the home folder.
runuser -u pupil -- env -i HOME=/home/pupil USER=pupil LOGNAME=pupil PATH=/usr/local/bin:/usr/bin:/bin \
  LANG=C.UTF-8 DISPLAY="$display" BROWSER=record-opened \
  sh -c 'cd "$HOME" && exec brivanto' > /tmp/launcher.log 2>&1 &
calibration=/home/pupil/.cache/brivanto/Optim_boles.txt
wait_for 120 test -s "$calibration" || fail "no calibration file $calibration"
lumaret=$(pid_of Lumaret) || fail "the launcher is not running"
[ "$(readlink "/proc/$lumaret/cwd")" = /usr/lib/brivanto ] || fail "the launcher works in $(readlink "/proc/$lumaret/cwd")"
[ "$(stat -c '%a %U' /home/pupil/.cache/brivanto)" = "700 pupil" ] || fail "the calibration folder is $(stat -c '%a %U' /home/pupil/.cache/brivanto)"
[ "$(head -c 6 "$calibration" | od -An -tx1 | tr -d ' ')" = 202e30370d0a ] || fail "line 1 of the calibration file: $(od -c "$calibration")"
count=$(sed -n '2s/^ \([0-9]*\)\r$/\1/p' "$calibration")
[ -n "$count" ] && [ "$count" -ge 50 ] && [ "$count" -le 400 ] || fail "line 2 of the calibration file: $(od -c "$calibration")"
[ ! -e "/tmp/runtime-pupil" ] || fail "a runtime folder under /tmp was made"
echo "launcher: calibrated to $count particles in $calibration (folder mode 700), working folder /usr/lib/brivanto"

# The title window's menu starts the simulator: "&Opcions", then the next
# item of the menu bar, "Mètodes de separació".
title=$(xdotool search --onlyvisible --class Lumaret | tail -1)
xdotool windowfocus --sync "$title"
sleep 0.5
xdotool key alt+o
sleep 0.5
xdotool key Right Return
wait_for 30 has_window "Mètodes de separació" || fail "the simulator's main window did not open"
vesmora=$(pid_of Vesmora) || fail "the simulator is not running"
[ "$(readlink "/proc/$vesmora/cwd")" = /usr/lib/brivanto ] || fail "the simulator works in $(readlink "/proc/$vesmora/cwd")"
echo "simulator: main window \"Mètodes de separació\" open"

# Its menus open the shipped documents: "&Finestra" > "Presentació" and
# "Guia didàctica", "&Arxiu" > "Document de text".
main=$(xdotool search --name '^Mètodes de separació$' | head -1)
press() {
  xdotool windowfocus --sync "$main"
  sleep 0.3
  local k
  for k in "$@"; do xdotool key "$k"; sleep 0.3; done
}
press alt+f Return
press alt+f Down Down Down Return
press alt+a Return
expected="/usr/lib/brivanto/Arxius_models/T_Separa.pps
/usr/lib/brivanto/Arxius_models/G_Separa.pdf
/usr/lib/brivanto/Arxius_models/Dades.txt"
wait_for 20 test "$(wc -l < /tmp/opened)" -ge 3 || fail "the documents were not all opened"
# The opener may be handed a path or a file URL.
[ "$(sed 's|^file://||' /tmp/opened)" = "$expected" ] || fail "opened: $(cat /tmp/opened)"
echo "simulator: opened the presentation, the teaching guide and the notes file"

kill "$vesmora" "$lumaret"
wait_for 10 test ! -e "/proc/$vesmora" -a ! -e "/proc/$lumaret" || true
