#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the shipped documents of Arxius_models/ from documents/:
#   1. every run of every experiment of documents/experiments/, by the picture
#      runner, which writes the pictures the experiments take; the same run with
#      another seed, whose results the example report prints; and over 20 seeds, whose readout ranges
#      the guide's answer key prints; the pictures of the menus, from documents/shots/
#      and the launcher's calibration from its runner (the launcher's picture in
#      documents/pictures/ was taken from its window);
#   2. the three PDF files, the solubility curves and the two report templates, by make-documents;
#   3. the presentation T_Separa.pps, by the office suite from documents/T_Separa.fodp.
# Nothing is copied into Arxius_models/ unless every part was made.
# Usage: tools/generators/make_documents.sh BUILD_FOLDER [OUTPUT_FOLDER (default Arxius_models)]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
output=${2:-Arxius_models}
# The runner that takes the pictures: the picture tool on the desktop's drawing where it
# is built, else the headless runner (the same options and commands for both).
runner="$build/vesmora-pictures"
[ -x "$runner" ] || runner="$build/vesmora-headless"
screen=1024x768
# A fixed hash seed keeps the order of the fonts the PDF writer embeds, so
# two runs from the same sources differ only in the creation date.
export QT_HASH_SEED=0
work=$(mktemp -d)
pictures="$work/pictures"
runs="$work/runs"
staged="$work/out"
profile=$(mktemp -d)
trap 'rm -rf "$work" "$profile"' EXIT
mkdir -p "$pictures" "$staged"

run() {  # FOLDER SCRIPT: runs a script in its folder; a step that cannot be done stops the build
  (cd "$1" && "$runner" --fake-clock --screen "$screen" --seed 3 "$2" 2> stderr.txt) || { cat "$1/stderr.txt" >&2; exit 1; }
  if grep -q "nothing happens" "$1/stderr.txt"; then
    echo "make_documents: a step of $2 cannot be done:" >&2
    grep "nothing happens" "$1/stderr.txt" >&2
    exit 1
  fi
}

"$build/make-documents" scripts documents "$runs" > "$work/runs.txt"
# The seeds the guide's ranges are measured over, by the headless runner (the
# picture tool plays one seed only); the model is the same in both.
seeds=20
example_seed=11
while read -r folder; do
  run "$folder" "$folder/script.txt"
  (cd "$folder" && "$build/vesmora-headless" --fake-clock --screen "$screen" --seed 1 --seeds "$seeds" script.txt > seeds.json 2> /dev/null) \
    || { echo "make_documents: $folder/script.txt over $seeds seeds failed" >&2; exit 1; }
  # The example report's results, from a run of a seed other than the one the
  # experiments open ready with, so that it does not hand out a group's numbers.
  mkdir -p "$folder/example"
  (cd "$folder/example" && "$build/vesmora-headless" --fake-clock --screen "$screen" --seed "$example_seed" ../script.txt > /dev/null 2> stderr.txt) \
    || { echo "make_documents: $folder/script.txt with seed $example_seed failed" >&2; exit 1; }
  find "$folder" -maxdepth 1 -name '*.png' -exec cp {} "$pictures/" \;
done < "$work/runs.txt"
for script in documents/shots/*.txt; do
  mkdir -p "$work/shots/$(basename "$script" .txt)"
  run "$work/shots/$(basename "$script" .txt)" "$PWD/$script"
  cp "$work/shots/$(basename "$script" .txt)"/*.png "$pictures/"
done
# The launcher's calibration, from its own runner: the top strip of its window,
# with the message and the squares of the measurements made.
mkdir -p "$work/shots/calibratge"
calibration_script="$PWD/documents/shots/calibratge.lumaret"
(cd "$work/shots/calibratge" && "$build/lumaret-headless" --fake-clock "$calibration_script" 2> stderr.txt) \
  || { cat "$work/shots/calibratge/stderr.txt" >&2; exit 1; }
convert "$work/shots/calibratge/calibratge_finestra.png" -crop 1000x80+0+0 +repage "$pictures/calibratge.png"
cp documents/pictures/* "$pictures/"

"$build/make-documents" documents "$pictures" "$runs" "$staged"

# The slides show the same pictures, embedded in the copy that is converted
# (the slide show format keeps no linked picture).
PICTURES="$pictures" perl -MMIME::Base64 -pe '
  s{<draw:image xlink:href="pictures/([^"]+)"[^>]*/>}{
    open(my $f, "<:raw", "$ENV{PICTURES}/$1") or die "no picture $1\n";
    local $/; my $data = encode_base64(<$f>, "");
    "<draw:image><office:binary-data>$data</office:binary-data></draw:image>"
  }ge' documents/T_Separa.fodp > "$work/T_Separa.fodp"
soffice=${SOFFICE:-soffice}
if ! command -v "$soffice" > /dev/null; then
  echo "make_documents: the office suite ($soffice) is missing, so the slide show cannot be made: run make deps" >&2
  exit 1
fi
"$soffice" -env:UserInstallation="file://$profile" --headless --norestore \
  --convert-to 'pps:MS PowerPoint 97 AutoPlay' --outdir "$staged" "$work/T_Separa.fodp" > /dev/null 2>&1 || true

for part in T_Separa.pdf P_Separa.pdf G_Separa.pdf T_Separa.pps InformFitxa.doc InformExemSepara.doc; do
  if [ ! -s "$staged/$part" ]; then
    echo "make_documents: $part was not made; nothing is shipped" >&2
    exit 1
  fi
done
mkdir -p "$output"
cp "$staged"/* "$output"/
ls -l "$output"/T_Separa.pps "$output"/*.pdf "$output"/*.doc
