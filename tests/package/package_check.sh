#!/usr/bin/env bash
# Builds the Debian package from this build and checks it as Debian would:
# lintian without errors or warnings, the menu entry and the metainfo valid,
# exactly the files of the installed layout (no tests, benchmarks or tools),
# and the dependencies the programs need at run time.
set -euo pipefail
build=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

version=$(sed -n '1s/^brivanto (\([^)]*\)).*/\1/p' "$source/packaging/changelog")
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
  echo usr/share/applications/org.example.brivanto.desktop
  echo usr/share/doc/brivanto/changelog.gz
  echo usr/share/doc/brivanto/copyright
  for s in 16 22 24 32 48 64 128 256; do echo "usr/share/icons/hicolor/${s}x${s}/apps/brivanto.png"; done
  echo usr/share/icons/hicolor/scalable/apps/brivanto.svg
  echo usr/share/lintian/overrides/brivanto
  echo usr/share/man/man1/brivanto.1.gz
  echo usr/share/metainfo/org.example.brivanto.metainfo.xml
} | sort > "$work/expected"
diff -u "$work/expected" "$work/files" || { echo "the package's files differ from the installed layout"; exit 1; }

# The menu entry and the metainfo, as installed.
dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/org.example.brivanto.desktop"
grep -qx 'Name=Mètodes de separació de mescles' "$work/root/usr/share/applications/org.example.brivanto.desktop"
grep -qx 'Categories=Education;Science;Chemistry;' "$work/root/usr/share/applications/org.example.brivanto.desktop"
appstreamcli validate --no-net --pedantic "$work/root/usr/share/metainfo/org.example.brivanto.metainfo.xml"
# Each PNG icon has the size of its folder.
for s in 16 22 24 32 48 64 128 256; do
  file "$work/root/usr/share/icons/hicolor/${s}x${s}/apps/brivanto.png" | grep -q "PNG image data, $s x $s," || {
    echo "icon ${s}x${s} has the wrong size"; exit 1; }
done
grep -q '<svg ' "$work/root/usr/share/icons/hicolor/scalable/apps/brivanto.svg"

# Dependencies: the libraries found by dpkg-shlibdeps and the rest by name.
depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
for d in libqt6widgets6 libqt6network6 libc6 qt6-qpa-plugins qt6-translations-l10n xdg-utils fonts-liberation2; do
  [[ ", $depends," == *", $d"[\ ,]* ]] || { echo "Depends lacks $d: $depends"; exit 1; }
done
for r in libreoffice-writer libreoffice-impress 'evince | okular | atril'; do
  [[ "$recommends" == *"$r"* ]] || { echo "Recommends lacks $r: $recommends"; exit 1; }
done
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ]
echo "package $(basename "$deb") checked"
