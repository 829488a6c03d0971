#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of this tree, and that of the previous version
# (the changelog's second entry, from git), inside a build root of a Debian
# release, so that each carries that release's own dependencies and +debN
# version; checks the new one there with the release's own lintian and
# appstreamcli (tests/package/package_check.sh).
#   release-packages.sh RELEASE OUTDIR
# gives OUTDIR/brivanto_*+debN_amd64.deb and OUTDIR/previous/brivanto_*.deb.
# The build root, with the packages the build needs, is kept under
# $BRIVANTO_ROOTS and brought up to date on each run, and so is the previous
# version's package, built once per release. Needs root and git.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$here/.." && pwd)
. "$here/debian-root.sh"
release=$1
mkdir -p "$2"
out=$(readlink -f "$2")
jobs=${JOBS:-$(nproc)}
root=$BRIVANTO_ROOTS/$release-build
log() { printf '[packages %s %4ds] %s\n' "$release" "$SECONDS" "$*"; }
trap 'unmount_root "$root"' EXIT

if [ ! -x "$root/usr/bin/apt-get" ]; then
  log "making the build root $root"
  rm -rf --one-file-system "$root"
  make_root "$release" "$root"
else
  mount_root "$root"
  in_root "$root" apt-get update -qq
fi
log "installing the build's packages"
# shellcheck disable=SC2046
in_root "$root" apt-get install -y -qq --no-install-recommends \
  $(make -s -C "$source" print-build-packages) > "$root.apt.log" 2>&1 || {
  tail -30 "$root.apt.log"; exit 1; }

# The previous version: the tree just before the commit that started this
# version's changelog entry (HEAD itself while that entry is not committed).
top_of() {  # top_of COMMIT: the version of the changelog's newest entry there
  { git -C "$source" show "$1:packaging/changelog.in" || git -C "$source" show "$1:packaging/changelog"; } 2>/dev/null |
    sed -n '1s/^brivanto (\([^)]*\)).*/\1/p'
}
current_version=$(sed -n '1s/^brivanto (\([^)]*\)).*/\1/p' "$source/packaging/changelog.in")
previous_version=$(sed -n 's/^brivanto (\([^)]*\)).*/\1/p' "$source/packaging/changelog.in" | sed -n 2p)
first=
for c in $(git -C "$source" log --format=%H -- packaging/changelog.in packaging/changelog); do
  [ "$(top_of "$c")" = "$current_version" ] || break
  first=$c
done
if [ -n "$first" ]; then previous_commit=$(git -C "$source" rev-parse "$first^"); else previous_commit=$(git -C "$source" rev-parse HEAD); fi
[ "$(top_of "$previous_commit")" = "$previous_version" ] || previous_commit=
[ -n "$previous_commit" ] || { echo "no commit of version $previous_version in git"; exit 1; }

rm -rf --one-file-system "$root/build"
mkdir -p "$root/build/current" "$root/build/previous"
(cd "$source" && git ls-files -z -co --exclude-standard | tar --null -T - -c) | tar -x -C "$root/build/current"
git -C "$source" archive "$previous_commit" | tar -x -C "$root/build/previous"

# Only what the package holds is built: the install does not build the rest.
build_package() {  # build_package FOLDER
  in_root "$root" sh -c "cd /build/$1 &&
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON > /dev/null &&
    cmake --build build -j$jobs --target Lumaret Vesmora packaging_files > build.log 2>&1 || { tail -40 build.log; exit 1; }
    cd build && cpack -G DEB -B /build/$1/out > cpack.log 2>&1 || { cat cpack.log; exit 1; }"
}
# The previous version's package changes only with the commit it is built
# from: it is built once per release and commit, and kept beside the roots.
kept=$BRIVANTO_ROOTS/previous-$release-$previous_commit
if ls "$kept"/brivanto_*.deb > /dev/null 2>&1; then
  log "version $previous_version (git $previous_commit): the package kept in $kept"
  mkdir -p "$root/build/previous/out"
  cp "$kept"/brivanto_*.deb "$root/build/previous/out/"
else
  log "building version $previous_version (git $previous_commit)"
  build_package previous
  rm -rf "$BRIVANTO_ROOTS"/previous-"$release"-*
  mkdir -p "$kept"
  cp "$root"/build/previous/out/brivanto_*.deb "$kept/"
fi
log "building this tree"
build_package current
log "checking the package with $release's lintian and appstreamcli"
in_root "$root" bash /build/current/tests/package/package_check.sh /build/current/build /build/current

rm -rf "$out/previous"
mkdir -p "$out/previous"
rm -f "$out"/brivanto_*.deb
cp "$root"/build/current/out/brivanto_*.deb "$out/"
cp "$root"/build/previous/out/brivanto_*.deb "$out/previous/"
log "$(cd "$out" && ls brivanto_*.deb previous/brivanto_*.deb | tr '\n' ' ')"
