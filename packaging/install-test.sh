#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian package on a clean root of the Debian release it was
# built for (a minbase root made by debootstrap from the mirror of this
# machine's apt sources, see debian-root.sh), runs it there as a pupil would,
# upgrades to it from the previous version and removes it again:
#   1. the installed size of both versions on the clean root, as apt-get
#      counts it with their dependencies;
#   2. apt-get installs ./brivanto_VERSION+debN_amd64.deb and resolves every
#      dependency from that release alone;
#   3. a user without a session runtime folder runs `brivanto` from another
#      folder on an X server (install-test-inside.sh): calibration, the
#      simulator, the documents, notes saved in the pupil's own data folder
#      and read back, and an experiment file opened by a double click;
#   4. apt-get purge --autoremove leaves nothing of the package behind;
#   5. the previous version is installed and run, its calibration kept in its
#      per-user folder, then upgraded to this one: the earlier files are
#      gone, the pupil's calibration is read from the earlier folder, and the
#      purge again leaves no trace.
# Usage: install-test.sh FOLDER, holding brivanto_*.deb and previous/brivanto_*.deb
# (release-packages.sh makes both). Needs root and debootstrap.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/debian-root.sh"

debdir=$(readlink -f "$1")
deb=$(ls "$debdir"/brivanto_*_amd64.deb | tail -1)
previous=$(ls "$debdir"/previous/brivanto_*_amd64.deb | tail -1)
release=$(release_of_deb "$deb")
number=$(release_number "$release")
work=$(mktemp -d "${TMPDIR:-/var/tmp}/brivanto-install-test.XXXXXX")
root=$work/root
log() { printf '[install-test %s %4ds] %s\n' "$release" "$SECONDS" "$*"; }
cleanup() {
  unmount_root "$root"
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT

log "package $(basename "$deb"), previous $(basename "$previous")"
log "clean root: debootstrap --variant=minbase $release"
make_root "$release" "$root"
cp "$deb" "$previous" "$root/tmp/"
new=/tmp/$(basename "$deb")
old=/tmp/$(basename "$previous")
apt_install() { in_root "$root" apt-get install -y -q --no-install-recommends "$@"; }

# What each version takes on a clean root, with its dependencies.
size_of() {
  in_root "$root" apt-get install --no-install-recommends --assume-no "$1" 2>&1 |
    sed -n 's/^After this operation, \(.*\) of additional disk space will be used\./\1/p'
}
log "installed size on a clean Debian $number: previous $(size_of "$old"), this version $(size_of "$new")"

# What the test itself needs, not the package: an X server, a way to type,
# and what a desktop opens files with (the MIME database and the types'
# applications, gio, xdg-mime's type finder).
# Installed before the package, so that the purge is checked against them.
log "installing the test's X server and tools"
apt_install xvfb xauth xdotool x11-utils libglib2.0-bin shared-mime-info desktop-file-utils libfile-mimeinfo-perl > "$work/tools.log" 2>&1 || { tail -20 "$work/tools.log"; exit 1; }
in_root "$root" useradd -m pupil
cp "$here/install-test-inside.sh" "$root/tmp/inside.sh"

# The files of the package, and after a purge none of them nor anything named after it.
purge_leaves_nothing() {  # purge_leaves_nothing FILE-LIST
  in_root "$root" apt-get purge -y -q --autoremove brivanto > "$work/purge.log" 2>&1 || { cat "$work/purge.log"; exit 1; }
  if in_root "$root" dpkg-query -W -f='${Status}\n' brivanto 2>/dev/null | grep -q installed; then
    echo "brivanto is still installed"; exit 1
  fi
  local left=0 path found
  while read -r path; do
    case "$path" in
      /. | /usr | /usr/bin | /usr/lib | /usr/share | /usr/share/applications | /usr/share/doc | /usr/share/icons | \
        /usr/share/icons/hicolor | /usr/share/icons/hicolor/* | /usr/share/man | /usr/share/man/man1 | \
        /usr/share/metainfo | /usr/share/lintian | /usr/share/lintian/overrides | \
        /usr/share/mime | /usr/share/mime/packages)
        [ -d "$root$path" ] && [ ! -L "$root$path" ] && continue ;;  # folders other packages share
    esac
    if [ -e "$root$path" ] || [ -L "$root$path" ]; then echo "left after purge: $path"; left=1; fi
  done < "$1"
  found=$(cd "$root" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./home -o -path ./tmp \
    -o -path ./var/cache/apt -o -path ./var/lib/apt/lists -o -path ./var/log \) -prune -o \
    \( -iname '*brivanto*' -o -iname 'Lumaret' -o -iname 'Vesmora' \) -print)
  [ -z "$found" ] || { echo "left after purge:"; echo "$found"; left=1; }
  [ "$left" -eq 0 ] || exit 1
}

log "apt-get install ./$(basename "$deb")"
in_root "$root" sh -c "cd /tmp && apt-get install -y -q --no-install-recommends ./$(basename "$deb")" > "$work/install.log" 2>&1 || {
  tail -30 "$work/install.log"; echo "the package does not install on a clean Debian $number"; exit 1; }
in_root "$root" dpkg-query -W -f='${Status}\n' brivanto | grep -qx 'install ok installed'
in_root "$root" dpkg -L brivanto | sort > "$work/package-files"
log "running the installed programs as a pupil"
in_root "$root" bash /tmp/inside.sh full
log "apt-get purge --autoremove brivanto"
purge_leaves_nothing "$work/package-files"

log "the previous version, run once, then upgraded"
in_root "$root" sh -c "cd /tmp && apt-get install -y -q --no-install-recommends ./$(basename "$previous")" > "$work/install-old.log" 2>&1 || {
  tail -30 "$work/install-old.log"; echo "the previous version does not install"; exit 1; }
in_root "$root" dpkg -L brivanto | sort > "$work/old-files"
in_root "$root" bash /tmp/inside.sh previous
in_root "$root" sh -c "cd /tmp && apt-get install -y -q --no-install-recommends ./$(basename "$deb")" > "$work/upgrade.log" 2>&1 || {
  tail -30 "$work/upgrade.log"; echo "the upgrade does not install"; exit 1; }
[ "$(in_root "$root" dpkg-query -W -f='${Version}' brivanto)" = "$(dpkg-deb -f "$deb" Version)" ] || {
  echo "the upgrade left version $(in_root "$root" dpkg-query -W -f='${Version}' brivanto)"; exit 1; }
in_root "$root" dpkg -L brivanto | sort > "$work/package-files"
# The earlier version's own files that this one no longer has are gone.
comm -23 "$work/old-files" "$work/package-files" | while read -r path; do
  [ -d "$root$path" ] && continue
  if [ -e "$root$path" ]; then echo "left by the upgrade: $path"; exit 1; fi
done
in_root "$root" bash /tmp/inside.sh upgraded
log "apt-get purge --autoremove brivanto"
cat "$work/old-files" >> "$work/package-files"
purge_leaves_nothing "$work/package-files"
log "passed on Debian $number: installed, ran, upgraded and purged without a trace"
