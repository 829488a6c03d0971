#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The headless runners stand on the model alone: no source they are built
# from includes a Qt header, and neither loads a Qt library.
# Usage: runners_without_qt_test.sh SOURCE-FOLDER RUNNER...
set -euo pipefail
src=$1
shift
status=0

# Every folder and file the runners are compiled from.
sources=(platform/headless apps/vesmora_headless.cpp apps/lumaret_headless.cpp
         simulator launcher platform/toolkit platform/system)
if found=$(cd "$src" && grep -rnE '^\s*#\s*include\s*[<"]Q[A-Za-z]' --include='*.h' --include='*.cpp' "${sources[@]}"); then
  echo "Qt headers in the runners' sources:"
  echo "$found"
  status=1
fi

for runner in "$@"; do
  if ! libraries=$(ldd "$runner"); then
    echo "ldd cannot read $runner"
    status=1
  elif qt=$(grep -i 'libQt' <<<"$libraries"); then
    echo "$runner loads Qt:"
    echo "$qt"
    status=1
  fi
done
exit $status
