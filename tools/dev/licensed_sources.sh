#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tracked source files that carry the licence line.
cd "$(dirname "$0")/../.."
git ls-files '*.cpp' '*.h' '*.h.in' '*.js' '*.mjs' '*.css' '*.sh' '*.cmake' 'CMakeLists.txt' '*/CMakeLists.txt' Makefile .ci/run
