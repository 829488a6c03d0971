#!/usr/bin/env bash
# Installs the Debian package on a clean Debian 12 (a minbase root made by
# debootstrap from the mirror of this machine's apt sources), runs it there as
# a pupil would and removes it again:
#   1. apt-get installs ./brivanto_VERSION_amd64.deb and resolves every
#      dependency from Debian alone;
#   2. a user without a session runtime folder runs `brivanto` from another
#      folder on an X server: the launcher works in /usr/lib/brivanto, writes
#      its calibration file into a private folder of the user's cache and shows
#      its title window; its menu starts the installed simulator, whose main
#      window opens and whose menus open the shipped documents;
#   3. apt-get purge leaves nothing of the package behind.
# Usage: install-test.sh FOLDER-WITH-THE-PACKAGE. Needs root and debootstrap.
set -euo pipefail

debdir=$(readlink -f "$1")
deb=$(ls "$debdir"/brivanto_*_amd64.deb | tail -1)
work=$(mktemp -d "${TMPDIR:-/var/tmp}/brivanto-install-test.XXXXXX")
root=$work/root
log() { printf '[install-test %4ds] %s\n' "$SECONDS" "$*"; }

# The processes that run inside the root, which are the ones this test started.
root_pids() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && echo "${p#/proc/}"
  done
  return 0
}
cleanup() {
  local pids
  pids=$(root_pids)
  [ -z "$pids" ] || kill $pids 2>/dev/null || true
  sleep 1
  pids=$(root_pids)
  [ -z "$pids" ] || kill -9 $pids 2>/dev/null || true
  for m in dev/pts dev proc sys; do
    mountpoint -q "$root/$m" 2>/dev/null && umount -l "$root/$m"
  done
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT

# The Debian mirror and the security archive of this machine's apt sources.
sources() {
  cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
    sed -n 's/^deb\( \[[^]]*\]\)\? \([^ ]*\) \([^ ]*\) .*/\2 \3/p'
  awk '/^[[:space:]]*$/ { if (u != "") for (i in s) print u, s[i]; u = ""; delete s; next }
       /^URIs:/ { u = $2 } /^Suites:/ { for (i = 2; i <= NF; i++) s[i] = $i }
       END { if (u != "") for (i in s) print u, s[i] }' /etc/apt/sources.list.d/*.sources 2>/dev/null
}
mirror=$(sources | awk '$2 == "bookworm" { print $1; exit }')
security=$(sources | awk '$2 == "bookworm-security" { print $1; exit }')
mirror=${mirror:-http://deb.debian.org/debian}
security=${security:-http://deb.debian.org/debian-security}
log "package $(basename "$deb"); mirror $mirror"

log "debootstrap --variant=minbase bookworm"
if ! debootstrap --variant=minbase bookworm "$root" "$mirror" > "$work/debootstrap.log" 2>&1; then
  tail -20 "$work/debootstrap.log"
  echo "debootstrap from $mirror failed: is the mirror of the apt sources reachable?"
  exit 1
fi
rm -f "$root/etc/apt/sources.list"
cat > "$root/etc/apt/sources.list.d/debian.sources" <<EOF
Types: deb
URIs: $mirror
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: $security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }
in_root apt-get update -qq

log "apt-get install ./$(basename "$deb")"
in_root sh -c "cd /tmp && apt-get install -y -q --no-install-recommends ./$(basename "$deb")" > "$work/install.log" 2>&1 || {
  tail -30 "$work/install.log"; echo "the package does not install on a clean Debian 12"; exit 1; }
grep -E '^(The following NEW packages|[0-9]+ upgraded)' "$work/install.log" || true
in_root dpkg -L brivanto | sort > "$work/package-files"
in_root dpkg-query -W -f='${Status}\n' brivanto | grep -qx 'install ok installed'

# What the test itself needs, not the package: an X server and a way to type.
log "installing the test's X server and tools"
in_root apt-get install -y -q --no-install-recommends xvfb xauth xdotool x11-utils > "$work/tools.log" 2>&1 || {
  tail -20 "$work/tools.log"; exit 1; }

log "running the installed programs"
cp "$(dirname "$0")/install-test-inside.sh" "$root/tmp/inside.sh"
in_root bash /tmp/inside.sh

log "apt-get purge brivanto"
in_root apt-get purge -y -q brivanto > "$work/purge.log" 2>&1 || { cat "$work/purge.log"; exit 1; }
if in_root dpkg-query -W -f='${Status}\n' brivanto 2>/dev/null | grep -q installed; then
  echo "brivanto is still installed"; exit 1
fi
left=0
while read -r path; do
  case "$path" in
    /. | /usr | /usr/bin | /usr/lib | /usr/share | /usr/share/applications | /usr/share/doc | /usr/share/icons | \
      /usr/share/icons/hicolor | /usr/share/icons/hicolor/* | /usr/share/man | /usr/share/man/man1 | \
      /usr/share/metainfo | /usr/share/lintian | /usr/share/lintian/overrides)
      [ -d "$root$path" ] && [ ! -L "$root$path" ] && continue ;;  # folders other packages share
  esac
  if [ -e "$root$path" ] || [ -L "$root$path" ]; then echo "left after purge: $path"; left=1; fi
done < "$work/package-files"
found=$(cd "$root" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./home -o -path ./tmp \
  -o -path ./var/cache/apt -o -path ./var/lib/apt/lists -o -path ./var/log \) -prune -o -iname '*brivanto*' -print)
[ -z "$found" ] || { echo "left after purge:"; echo "$found"; left=1; }
[ "$left" -eq 0 ] || exit 1
log "passed: installed, ran and purged without a trace"
