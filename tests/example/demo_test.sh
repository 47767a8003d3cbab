#!/usr/bin/env bash
# The example's demo, run twice as scripts/example.sh runs it, with a foreign `convert` first on
# the PATH, as some machines have: a program of that name that is not ImageMagick and fails. The
# ten serial numbers must go on by one regardless, and the picture of the editor is still made by
# the ImageMagick that the scripts install.
#   tests/example/demo_test.sh SOURCE_ROOT FOLDER     FOLDER holds DaxExample.exe and its DLLs
set -euo pipefail
root=$1 dir=$2
foreign="$dir/foreign-convert"
mkdir -p "$foreign"
printf '#!/bin/sh\necho "convert: not an image converter" >&2\nexit 1\n' >"$foreign/convert"
chmod +x "$foreign/convert"

PATH="$foreign:$PATH" bash "$root/scripts/example-demo.sh" "$dir" "$dir/out"
bash "$root/scripts/check-serials.sh" "$dir/out/marked.txt" 10

signature=$(head -c 8 "$dir/out/editor.png" 2>/dev/null | od -An -tx1 | tr -d ' \n')
if [ "$signature" != 89504e470d0a1a0a ]; then
    echo "no PNG picture of the editor was made (is ImageMagick installed? scripts/test.sh installs it)" >&2
    exit 1
fi
echo "the picture of the editor was made past the foreign convert"
