#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The part of install-test.sh that runs inside the clean root, as root: starts
# an X server, then runs the installed program as the user "pupil", who has no
# session runtime folder, from a folder of their own.
#   inside.sh full       the launcher, calibration, the simulator, its
#                        documents, and notes saved and read back
#   inside.sh previous   the previous version: its launcher calibrates once
#   inside.sh upgraded   this version after the upgrade: the calibration the
#                        previous one left is found, and the programs run
set -euo pipefail
mode=$1
fail() { echo "FAILED: $*"; for f in /tmp/launcher.log /tmp/opened; do [ -f "$f" ] && { echo "--- $f"; cat "$f"; }; done; exit 1; }

pid_of() {  # the process of the user pupil called $1, in this root (not another test's)
  local p
  for p in /proc/[0-9]*; do
    [ "$(cat "$p/comm" 2>/dev/null)" = "$1" ] && [ "$(stat -c %U "$p")" = pupil ] &&
      [ "$(readlink "$p/root" 2>/dev/null)" = / ] && { echo "${p#/proc/}"; return 0; }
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
fc-list | grep -q 'Liberation Sans' || fail "the Liberation fonts are not installed"
[ -x /usr/bin/xdg-open ] || fail "xdg-open is not installed"
# The program's id, the name of its menu entry and of its per-user folders.
id=$(basename "$(dpkg -L brivanto | grep '^/usr/share/applications/.*\.desktop$')" .desktop)
[ -n "$id" ] || fail "no menu entry"

# A stand-in for the applications that open documents, the desktop's
# default for the shipped documents' types (xdg-open finds it by the type
# the MIME database gives the name); files a web browser shows may also go
# to $BROWSER.
cat > /usr/local/bin/record-opened <<'SH'
#!/bin/sh
echo "$1" >> /tmp/opened
SH
chmod 755 /usr/local/bin/record-opened
documents="application/vnd.ms-powerpoint application/pdf text/plain application/msword application/rtf text/rtf"
mkdir -p /usr/local/share/applications
cat > /usr/local/share/applications/record-opened.desktop <<DESKTOP
[Desktop Entry]
Type=Application
Name=Visor
Exec=record-opened %f
MimeType=$(printf '%s;' $documents)
DESKTOP
mkdir -p /etc/xdg
{ echo "[Default Applications]"; for t in $documents; do echo "$t=record-opened.desktop"; done; } > /etc/xdg/mimeapps.list
update-desktop-database /usr/local/share/applications
rm -f /tmp/opened /tmp/launcher.log
touch /tmp/opened && chmod 666 /tmp/opened

rm -f /tmp/display
# No abstract socket: that name space is shared with the tests of other roots.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -nolisten local 3> /tmp/display 2> /tmp/xvfb.log &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
wait_for 20 test -s /tmp/display || fail "the X server did not start"
display=:$(head -1 /tmp/display)
export DISPLAY=$display
as_pupil() {
  runuser -u pupil -- env -i HOME=/home/pupil USER=pupil LOGNAME=pupil PATH=/usr/local/bin:/usr/bin:/bin \
    LANG=C.UTF-8 DISPLAY="$display" BROWSER=record-opened "$@"
}
check_calibration() {  # check_calibration FILE
  [ "$(head -c 6 "$1" | od -An -tx1 | tr -d ' ')" = 202e30370d0a ] || fail "line 1 of the calibration file: $(od -c "$1")"
  count=$(sed -n '2s/^ \([0-9]*\)\r$/\1/p' "$1")
  [ -n "$count" ] && [ "$count" -ge 50 ] && [ "$count" -le 400 ] || fail "line 2 of the calibration file: $(od -c "$1")"
}

if [ "$mode" = previous ]; then
  # A pupil who used the previous version, whose per-user folder was "brivanto".
  rm -rf /home/pupil/.cache /home/pupil/.local
  as_pupil sh -c 'cd "$HOME" && exec brivanto' > /tmp/launcher.log 2>&1 &
  wait_for 120 test -s /home/pupil/.cache/brivanto/Optim_boles.txt || fail "the previous version wrote no calibration"
  sleep 1
  check_calibration /home/pupil/.cache/brivanto/Optim_boles.txt
  # A count of its own, so that the upgraded simulator can be seen to read it.
  printf ' .07\r\n 123\r\n' > /home/pupil/.cache/brivanto/Optim_boles.txt
  lumaret=$(pid_of Lumaret) || fail "the previous launcher is not running"
  kill "$lumaret"
  wait_for 10 test ! -e "/proc/$lumaret" || true
  echo "previous version: calibrated in /home/pupil/.cache/brivanto"
  exit 0
fi

[ -f "/usr/share/icons/hicolor/48x48/apps/$id.png" ] || fail "no icon named $id"
cache=/home/pupil/.cache/$id
data=/home/pupil/.local/share/$id
if [ "$mode" = upgraded ]; then
  # The simulator started first after the upgrade finds the calibration of
  # the earlier per-user folder, and keeps it in its own from then on.
  as_pupil sh -c 'cd /usr/lib/brivanto && exec ./Arxius_models/Vesmora' > /tmp/simulator.log 2>&1 &
  wait_for 30 has_window "Mètodes de separació" || fail "the upgraded simulator's main window did not open"
  [ "$(cat "$cache/Optim_boles.txt" 2>/dev/null)" = "$(printf ' .07\r\n 123\r\n')" ] ||
    fail "the calibration of the earlier folder was not kept: $(od -c "$cache/Optim_boles.txt" 2>&1)"
  vesmora=$(pid_of Vesmora) || fail "the simulator is not running"
  kill "$vesmora"
  wait_for 10 test ! -e "/proc/$vesmora" || true
  echo "upgraded: the calibration of /home/pupil/.cache/brivanto is kept in $cache"
  exit 0
fi

# The launcher, started as a teacher would, from the home folder.
as_pupil sh -c 'cd "$HOME" && exec brivanto' > /tmp/launcher.log 2>&1 &
calibration=$cache/Optim_boles.txt
wait_for 120 test -s "$calibration" || fail "no calibration file $calibration"
sleep 1
lumaret=$(pid_of Lumaret) || fail "the launcher is not running"
[ "$(readlink "/proc/$lumaret/cwd")" = /usr/lib/brivanto ] || fail "the launcher works in $(readlink "/proc/$lumaret/cwd")"
[ "$(stat -c '%a %U' "$cache")" = "700 pupil" ] || fail "the calibration folder is $(stat -c '%a %U' "$cache")"
check_calibration "$calibration"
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
$data/Dades.txt"
wait_for 20 test "$(wc -l < /tmp/opened)" -ge 3 || fail "the documents were not all opened"
# The opener may be handed a path or a file URL.
[ "$(sed 's|^file://||' /tmp/opened)" = "$expected" ] || fail "opened: $(cat /tmp/opened)"
echo "simulator: opened the presentation, the teaching guide and the notes file"

# The notes are the pupil's own: a copy of the shipped file in their data
# folder, which they can save; opened again, it holds what they saved.
cmp -s "$data/Dades.txt" /usr/lib/brivanto/Arxius_models/Dades.txt || fail "the notes do not start from the shipped file"
[ "$(stat -c %U "$data/Dades.txt")" = pupil ] || fail "the notes file belongs to $(stat -c %U "$data/Dades.txt")"
as_pupil sh -c 'printf "Notes de la pupil·la\r\n" >> "$1"' sh "$data/Dades.txt" || fail "the pupil cannot save the notes"
press alt+a Return
wait_for 20 test "$(wc -l < /tmp/opened)" -ge 4 || fail "the notes were not opened again"
[ "$(sed -n '4{s|^file://||;p}' /tmp/opened)" = "$data/Dades.txt" ] || fail "opened again: $(cat /tmp/opened)"
tail -1 "$data/Dades.txt" | grep -q "Notes de la pupil·la" || fail "the saved notes were lost"
echo "simulator: the notes are saved in $data/Dades.txt and read back"

# A report: "&Arxiu" > "Elaboració d'informe (Word)" > "Fitxa per emplenar"
# makes a new document from the blank form in the pupil's documents folder.
press alt+a Down Right Down Return
wait_for 20 test "$(wc -l < /tmp/opened)" -ge 5 || fail "the blank form was not opened"
report=$(sed -n '5{s|^file://||;p}' /tmp/opened)
case "$report" in
  "/home/pupil/Documents/Mètodes de separació/"*) ;;
  *) fail "the report is $report" ;;
esac
[ -s "$report" ] && [ "$(stat -c %U "$report")" = pupil ] || fail "the report $report is empty or not the pupil's"
ls -a "/home/pupil/Documents/Mètodes de separació" | grep -v '^\.\.\?$' | grep '^\.' && fail "a temporary file was left beside the report"
echo "simulator: the blank form is the report $report"

kill "$vesmora" "$lumaret"
wait_for 10 test ! -e "/proc/$vesmora" -a ! -e "/proc/$lumaret" || true

# A double click on an experiment file, as a file manager does it: the type
# its name gives, the application the desktop has for that type, and gio
# starting that application's command line on the file.
mime=application/x-brivanto-experiment
cat > /home/pupil/prova.brivanto <<'EXPERIMENT'
brivanto-experiment 1
title: Prova del doble clic
question: S'obre preparat?
particles-per-side: 5
seed: 7
screen: 1024x768
ready-steps: 1
step: Tria el sulfat cúpric.
    menu Sulfat cúpric
EXPERIMENT
chown pupil: /home/pupil/prova.brivanto
type=$(as_pupil gio info -a standard::content-type /home/pupil/prova.brivanto | sed -n 's/^ *standard::content-type: //p')
[ "$type" = "$mime" ] || fail "the experiment file's type is \"$type\""
default=$(as_pupil xdg-mime query default "$mime")
[ "$default" = "$id.desktop" ] || fail "the default application of $mime is \"$default\""
known=$(as_pupil gio mime "$mime")
grep -qF "Default application for “$mime”: $id.desktop" <<< "$known" || fail "gio's application for $mime: $known"
echo "double click: $mime for *.brivanto, opened by $default"
rm -f /tmp/opened-file.log
as_pupil sh -c 'cd / && exec gio open "$HOME/prova.brivanto"' > /tmp/opened-file.log 2>&1 ||
  fail "gio open failed: $(cat /tmp/opened-file.log)"
wait_for 30 has_window "Obrir un experiment" || fail "the experiment's question was not shown"
vesmora=$(pid_of Vesmora) || fail "the simulator is not running"
! pid_of Lumaret > /dev/null || fail "the launcher was started for a file"
tr '\0' '\n' < "/proc/$vesmora/cmdline" | grep -qx /home/pupil/prova.brivanto ||
  fail "the simulator was given $(tr '\0' ' ' < "/proc/$vesmora/cmdline")"
# What the simulator took from the file: the experiment saved straight after
# it opened starts with its title, its block size and its seed.
question=$(xdotool search --name '^Obrir un experiment$' | head -1)
xdotool windowfocus --sync "$question"
sleep 0.3
xdotool key Return
main=$(xdotool search --name '^Mètodes de separació$' | head -1)
reports="/home/pupil/Documents/Mètodes de separació"
saved_count() { find "$reports" -maxdepth 1 -name '*.brivanto' | wc -l; }
before=$(saved_count)
# "E&xperiments", then its last item, "Desar el que s'ha fet".
press alt+x Up Return
wait_for 20 test "$(saved_count)" -gt "$before" || fail "the experiment opened by a double click could not be saved"
saved=$(find "$reports" -maxdepth 1 -name '*.brivanto' -newer /home/pupil/prova.brivanto | head -1)
[ "$(sed -n '2p;4,5p' "$saved")" = "$(printf 'title: Prova del doble clic\nparticles-per-side: 5\nseed: 7')" ] ||
  fail "the simulator did not start from the file: $(head -6 "$saved")"
echo "double click: the simulator, without the launcher, opened the file ready (saved straight after as $saved)"
kill "$vesmora"
wait_for 10 test ! -e "/proc/$vesmora" || true
