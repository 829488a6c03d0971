#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Clean Debian roots for the package's tests, sourced by the scripts that use
# them. A root is made by debootstrap (minbase) from the mirror of this
# machine's apt sources; the packages debootstrap fetches are kept in a
# tarball under $BRIVANTO_ROOTS (/var/cache/brivanto-roots unless set), so
# that the next clean root of the same release is unpacked from it instead of
# being downloaded again. Never inside the source tree.
#
#   release_of_deb DEB          bookworm or trixie, from the package's +debN
#   make_root RELEASE ROOT      a fresh root with its apt sources, mounted
#   unmount_root ROOT           ends the root's processes, unmounts it
#   in_root ROOT COMMAND...     runs a command inside, with a clean environment

BRIVANTO_ROOTS=${BRIVANTO_ROOTS:-/var/cache/brivanto-roots}

release_number() {
  case "$1" in
    bookworm) echo 12 ;;
    trixie) echo 13 ;;
    *) echo "unknown Debian release: $1" >&2; return 1 ;;
  esac
}

release_of_deb() {
  local version
  version=$(dpkg-deb -f "$1" Version)
  case "$version" in
    *+deb12) echo bookworm ;;
    *+deb13) echo trixie ;;
    *) echo "the package's version $version names no Debian release" >&2; return 1 ;;
  esac
}

# The Debian mirror and the security archive of this machine's apt sources.
apt_sources() {
  cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
    sed -n 's/^deb\( \[[^]]*\]\)\? \([^ ]*\) \([^ ]*\) .*/\2 \3/p'
  awk '/^[[:space:]]*$/ { if (u != "") for (i in s) print u, s[i]; u = ""; delete s; next }
       /^URIs:/ { u = $2 } /^Suites:/ { for (i = 2; i <= NF; i++) s[i] = $i }
       END { if (u != "") for (i in s) print u, s[i] }' /etc/apt/sources.list.d/*.sources 2>/dev/null
}
debian_mirror() {
  local m
  m=$(apt_sources | awk '$1 ~ /\/debian\/?$/ { print $1; exit }')
  echo "${m:-http://deb.debian.org/debian}"
}
security_mirror() {
  local m
  m=$(apt_sources | awk '$1 ~ /\/debian-security\/?$/ { print $1; exit }')
  echo "${m:-http://deb.debian.org/debian-security}"
}

# The processes whose root is ROOT, which are the ones started inside it.
root_pids() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$1" ] && echo "${p#/proc/}"
  done
  return 0
}

mount_root() {
  local root=$1
  mountpoint -q "$root/proc" || mount -t proc proc "$root/proc"
  mountpoint -q "$root/sys" || mount -t sysfs sys "$root/sys"
  mountpoint -q "$root/dev" || mount --bind /dev "$root/dev"
  mountpoint -q "$root/dev/pts" || mount --bind /dev/pts "$root/dev/pts"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
}

unmount_root() {
  local root=$1 pids m
  [ -d "$root" ] || return 0
  pids=$(root_pids "$root")
  [ -z "$pids" ] || kill $pids 2>/dev/null || true
  [ -z "$pids" ] || sleep 1
  pids=$(root_pids "$root")
  [ -z "$pids" ] || kill -9 $pids 2>/dev/null || true
  for m in dev/pts dev sys proc; do
    mountpoint -q "$root/$m" 2>/dev/null && umount -l "$root/$m"
  done
  return 0
}

in_root() {
  local root=$1; shift
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}

make_root() {
  local release=$1 root=$2 mirror security tarball
  mirror=$(debian_mirror)
  security=$(security_mirror)
  mkdir -p "$BRIVANTO_ROOTS"
  tarball=$BRIVANTO_ROOTS/debootstrap-$release-minbase.tgz
  if [ ! -s "$tarball" ]; then
    debootstrap --variant=minbase --make-tarball="$tarball.new" "$release" "$root.tarball" "$mirror" \
      > "$root.debootstrap.log" 2>&1 || {
      tail -20 "$root.debootstrap.log"; echo "debootstrap from $mirror failed: is the mirror reachable?"; return 1; }
    mv "$tarball.new" "$tarball"
    rm -rf "$root.tarball"
  fi
  debootstrap --variant=minbase --unpack-tarball="$tarball" "$release" "$root" "$mirror" \
    > "$root.debootstrap.log" 2>&1 || {
    tail -20 "$root.debootstrap.log"; echo "debootstrap $release failed"; return 1; }
  rm -f "$root.debootstrap.log" "$root/etc/apt/sources.list"
  cat > "$root/etc/apt/sources.list.d/debian.sources" <<EOF
Types: deb
URIs: $mirror
Suites: $release $release-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: $security
Suites: $release-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  mount_root "$root"
  in_root "$root" apt-get update -qq
}
