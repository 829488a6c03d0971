#!/usr/bin/env bash
# Regenerates the shipped documents of Arxius_models/ from documents/:
#   1. the pictures, by the picture tool (the headless runner's scripts on the
#      Qt binding, for the program's real look) from the scripts in documents/shots/
#      (the two of the launcher, documents/pictures/, were taken from its window on a display);
#   2. the three PDF files and the solubility plot, by make-documents;
#   3. the presentation T_Separa.pps, by the office suite from documents/T_Separa.fodp.
# Usage: tools/make_documents.sh BUILD_FOLDER
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
pictures="$build/documents/pictures"
rm -rf "$build/documents"
mkdir -p "$pictures"

for script in documents/shots/*.txt; do
  (cd "$pictures" && "$build/vesmora-pictures" --seed 3 "$OLDPWD/$script" 2> >(grep -v propagateSizeHints >&2))
done

cp documents/pictures/* "$pictures/"
"$build/make-documents" documents "$pictures" Arxius_models

# The slides show the same pictures, embedded in the copy that is converted
# (the slide show format keeps no linked picture).
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
PICTURES="$pictures" perl -MMIME::Base64 -pe '
  s{<draw:image xlink:href="pictures/([^"]+)"[^>]*/>}{
    open(my $f, "<:raw", "$ENV{PICTURES}/$1") or die "no picture $1\n";
    local $/; my $data = encode_base64(<$f>, "");
    "<draw:image><office:binary-data>$data</office:binary-data></draw:image>"
  }ge' documents/T_Separa.fodp > "$build/documents/T_Separa.fodp"
soffice -env:UserInstallation="file://$profile" --headless --norestore \
  --convert-to 'pps:MS PowerPoint 97 AutoPlay' --outdir "$build/documents" "$build/documents/T_Separa.fodp" > /dev/null
cp "$build/documents/T_Separa.pps" Arxius_models/T_Separa.pps
ls -l Arxius_models/T_Separa.pps Arxius_models/*.pdf
