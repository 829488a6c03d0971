#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence line at the top of every tracked source that lacks it (after
# a script's #! line), in the comment syntax of its language.
set -euo pipefail
cd "$(dirname "$0")/../.."
line='SPDX-License-Identifier: GPL-3.0-or-later'
while IFS= read -r f; do
  head -n 3 "$f" | grep -q "$line" && continue
  case $f in
    *.css) comment="/* $line */" ;;
    *.cpp | *.h | *.h.in | *.js | *.mjs) comment="// $line" ;;
    *) comment="# $line" ;;
  esac
  if head -n 1 "$f" | grep -q '^#!'; then
    { head -n 1 "$f"; echo "$comment"; tail -n +2 "$f"; } > "$f.licence"
  else
    { echo "$comment"; cat "$f"; } > "$f.licence"
  fi
  chmod --reference="$f" "$f.licence"
  mv "$f.licence" "$f"
done < <(tools/dev/licensed_sources.sh)
