#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the launcher of Brivanto from its installed folder. Both programs read
# their pictures, their documents and the simulator by paths relative to the
# working folder, so the launcher runs with that folder as its working folder,
# whatever folder the user starts it from. Given an experiment file (a double
# click on one), it starts the simulator on it instead, without the launcher;
# the file's path is made absolute before the change of folder.
set -e
here=$(dirname "$(readlink -f "$0")")
if [ $# -gt 0 ]; then
  file=$(readlink -f -- "$1" || true)
  [ -n "$file" ] || file=$1
  cd "$here/../lib/brivanto"
  exec ./Arxius_models/Vesmora "$file"
fi
cd "$here/../lib/brivanto"
exec ./Lumaret
