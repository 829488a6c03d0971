#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every experiment and picture script through two runners (two compilers'
# builds, or the native and the browser runner) and fails unless every dump,
# picture, message and exit status is the same byte for byte.
# usage: tools/dev/compare_runners.sh RUNNER_A RUNNER_B [SCREEN...]
set -euo pipefail
a=$1
b=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
here=$(dirname "$0")
# Both runners play the same experiment scripts, written by the first build's
# make-documents (a build of the runners alone has none).
first=${a%% *}
if [ -z "${BRIVANTO_MAKE_DOCUMENTS:-}" ] && [ -x "$(dirname "$first")/make-documents" ]; then
  BRIVANTO_MAKE_DOCUMENTS=$(cd "$(dirname "$first")" && pwd)/make-documents
  export BRIVANTO_MAKE_DOCUMENTS
fi
"$here/dump_scripts.sh" "$a" "$work/a" "$@" > /dev/null
"$here/dump_scripts.sh" "$b" "$work/b" "$@" > /dev/null
cases=$(find "$work/a" -name status.txt | wc -l)
if diff -r -q "$work/a" "$work/b"; then
  echo "compare_runners: $cases runs alike"
else
  echo "compare_runners: the runners differ (above)" >&2
  exit 1
fi
