#!/usr/bin/env bash
# Runs the example's demo twice in a Wine that is already set up (scripts/env.sh's
# dax_start_wine): the first run makes a drawing and marks five pieces, the second reopens it
# and marks five more. Leaves OUT/demo.qorx, OUT/marked.txt (the ten texts, one a line) and,
# when ImageMagick is there, OUT/editor.png. The picture is a by-product: without a converter
# that can make it the demo still succeeds, since the ten texts are what it shows.
#   scripts/example-demo.sh BIN OUT      BIN holds DaxExample.exe and its DLLs
set -euo pipefail
source "$(dirname "$0")/env.sh"
bin=$1 out=$2
rm -rf "$out"
mkdir -p "$out"
# Each run appends what it marked to marked.txt beside the program: start from nothing.
rm -f "$bin/marked.txt"
folder=$(winepath -w "$out")
for run in 1 2; do
    wine "$bin/DaxExample.exe" /demo "$folder" 5 </dev/null >>"$out/wine.log" 2>&1 || true
    [ -f "$out/demo.qorx" ] || { echo "run $run saved no drawing" >&2; exit 1; }
done
[ -f "$bin/marked.txt" ] || { echo "nothing was marked" >&2; exit 1; }
tr -d '\r' <"$bin/marked.txt" >"$out/marked.txt"
convert=$(dax_imagemagick_convert)
if [ -f "$out/editor.bmp" ]; then
    if [ -z "$convert" ]; then
        echo "no ImageMagick convert on the PATH: the picture stays $out/editor.bmp" >&2
    elif ! "$convert" "$out/editor.bmp" "$out/editor.png" 2>>"$out/wine.log"; then
        echo "the picture could not be converted: it stays $out/editor.bmp" >&2
        rm -f "$out/editor.png"
    fi
fi
