#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the launcher of Brivanto from its installed folder. Both programs read
# their pictures, their documents and the simulator by paths relative to the
# working folder, so the launcher runs with that folder as its working folder,
# whatever folder the user starts it from.
set -e
here=$(dirname "$(readlink -f "$0")")
cd "$here/../lib/brivanto"
exec ./Lumaret "$@"
