#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from this build and checks it as Debian would:
# lintian without errors or warnings, the menu entry and the metainfo valid,
# exactly the files of the installed layout (no tests, benchmarks or tools),
# and the dependencies the programs need at run time, as this machine's
# Debian release names them; the version names the release (+deb12, +deb13).
set -euo pipefail
build=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

release=$(. /etc/os-release && echo "$VERSION_ID")
case "$release" in
  12) fonts=fonts-liberation2 ;;
  13) fonts=fonts-liberation ;;
  *) echo "not Debian 12 or 13: $release"; exit 1 ;;
esac
id=$(sed -n 's/^BRIVANTO_ID:STRING=//p' "$build/CMakeCache.txt")
[ -n "$id" ] || { echo "no BRIVANTO_ID in $build/CMakeCache.txt"; exit 1; }
version=$(sed -n '1s/^brivanto (\([^)]*\)).*/\1/p' "$source/packaging/changelog.in")+deb$release
(cd "$build" && cpack -G DEB -B "$work/out" > "$work/cpack.log") || { cat "$work/cpack.log"; exit 1; }
deb="$work/out/brivanto_${version}_amd64.deb"
[ -f "$deb" ] || { echo "no package $deb"; ls "$work/out"; exit 1; }

# lintian: errors and warnings fail; the remaining notes are shown.
status=0
lintian --fail-on error,warning --display-info --pedantic "$deb" > "$work/lintian" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian" || true
[ "$status" -eq 0 ] || { echo "lintian found errors or warnings"; exit 1; }

# The layout: every file of the package, and nothing else.
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort > "$work/files"
{
  echo usr/bin/brivanto
  for f in "$source"/Arxius_models/*; do echo "usr/lib/brivanto/Arxius_models/$(basename "$f")"; done
  echo usr/lib/brivanto/Arxius_models/Vesmora
  echo usr/lib/brivanto/Lumaret
  echo "usr/share/applications/$id.desktop"
  echo usr/share/doc/brivanto/changelog.gz
  echo usr/share/doc/brivanto/copyright
  for s in 16 22 24 32 48 64 128 192 256 512; do echo "usr/share/icons/hicolor/${s}x${s}/apps/$id.png"; done
  echo "usr/share/icons/hicolor/scalable/apps/$id.svg"
  echo usr/share/lintian/overrides/brivanto
  echo usr/share/man/man1/brivanto.1.gz
  echo "usr/share/mime/packages/$id.xml"
  echo "usr/share/metainfo/$id.metainfo.xml"
} | sort > "$work/expected"
diff -u "$work/expected" "$work/files" || { echo "the package's files differ from the installed layout"; exit 1; }

# The menu entry and the metainfo, as installed.
dpkg-deb -x "$deb" "$work/root"
desktop=$work/root/usr/share/applications/$id.desktop
metainfo=$work/root/usr/share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop"
grep -qx 'Name=Mètodes de separació de mescles' "$desktop"
grep -qx 'Categories=Education;Science;Chemistry;' "$desktop"
grep -qx "Icon=$id" "$desktop"
# A double click on an experiment file opens it.
grep -qx 'Exec=brivanto %f' "$desktop"
grep -qx 'MimeType=application/x-brivanto-experiment;' "$desktop"
grep -q '<mime-type type="application/x-brivanto-experiment">' "$work/root/usr/share/mime/packages/$id.xml"
grep -q '<glob pattern="\*.brivanto"/>' "$work/root/usr/share/mime/packages/$id.xml"
# Errors, warnings and pedantic notes fail; infos are shown.
appstreamcli validate --no-net --pedantic --explain "$metainfo" | tee "$work/appstream"
if grep -E '^[EWP]:' "$work/appstream"; then echo "appstreamcli: $metainfo is not clean"; exit 1; fi
grep -q "<id>$id</id>" "$metainfo"
grep -q '<launchable type="desktop-id">'"$id"'.desktop</launchable>' "$metainfo"
# The identity is a real one, not a placeholder.
if grep -rl 'example\.\(org\|com\)' "$work/root" > "$work/placeholders"; then
  echo "placeholder addresses in:"; cat "$work/placeholders"; exit 1
fi
# Each PNG icon has the size of its folder.
for s in 16 22 24 32 48 64 128 192 256 512; do
  file "$work/root/usr/share/icons/hicolor/${s}x${s}/apps/$id.png" | grep -q "PNG image data, $s x $s," || {
    echo "icon ${s}x${s} has the wrong size"; exit 1; }
done
grep -q '<svg ' "$work/root/usr/share/icons/hicolor/scalable/apps/$id.svg"

# Dependencies: the libraries found by dpkg-shlibdeps and the rest by name.
depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
for d in libqt6widgets6 libqt6network6 libc6 qt6-qpa-plugins xdg-utils "$fonts"; do
  [[ ", $depends," =~ ,\ $d(t64)?[\ ,] ]] || { echo "Depends lacks $d: $depends"; exit 1; }
done
for r in libreoffice-writer libreoffice-impress 'evince | okular | atril'; do
  [[ "$recommends" == *"$r"* ]] || { echo "Recommends lacks $r: $recommends"; exit 1; }
done
# Qt's Catalan texts are the programs' own: not the whole translation package.
[[ "$depends" != *qt6-translations-l10n* ]] || { echo "Depends names qt6-translations-l10n: $depends"; exit 1; }
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ]
[ "$(dpkg-deb -f "$deb" Homepage)" = "$(sed -n 's/^BRIVANTO_HOMEPAGE:STRING=//p' "$build/CMakeCache.txt")" ]
echo "package $(basename "$deb") checked"
