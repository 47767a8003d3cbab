#!/usr/bin/env bash
# Runs the example's demo twice in a Wine that is already set up (scripts/env.sh's
# dax_start_wine): the first run makes a drawing and marks five pieces, the second reopens it
# and marks five more. Leaves OUT/demo.qorx, OUT/marked.txt (the ten texts, one a line) and,
# when ImageMagick is there, OUT/editor.png.
#   scripts/example-demo.sh BIN OUT      BIN holds DaxExample.exe and its DLLs
set -euo pipefail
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
if [ -f "$out/editor.bmp" ] && command -v convert >/dev/null; then
    convert "$out/editor.bmp" "$out/editor.png"
fi
