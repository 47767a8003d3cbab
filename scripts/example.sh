#!/usr/bin/env bash
# Builds the example editor and opens it.
#
# With a display (DISPLAY set) the editor starts under Wine and stays open for you. Without one,
# or with --headless, it runs the demo on a display of its own: it makes a drawing and marks
# five pieces, saves and quits; starts again, reopens the drawing and marks five more. It prints
# the ten texts and leaves a picture of the editor in build/example/editor.png.
set -euo pipefail
source "$(dirname "$0")/env.sh"

headless=0
if [ "${1:-}" = "--headless" ] || [ -z "${DISPLAY:-}" ]; then headless=1; fi

dax_install "${DAX_PACKAGES[@]}"
# The 64-bit build: many Linux machines start no 32-bit process.
dax_build win64
bin="$DAX_ROOT/build/win64/bin"

if [ "$headless" -eq 0 ]; then
    export WINEPREFIX="$DAX_ROOT/build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml,winedbg.exe='
    [ -f "$WINEPREFIX/system.reg" ] || wineboot --init >"$DAX_ROOT/build/wineboot.log" 2>&1
    nohup wine "$bin/DaxExample.exe" >"$DAX_ROOT/build/example.log" 2>&1 </dev/null &
    echo "The editor is starting (its output goes to build/example.log)."
    exit 0
fi

trap dax_stop_wine EXIT
dax_start_wine
out="$DAX_ROOT/build/example"
bash "$DAX_ROOT/scripts/example-demo.sh" "$bin" "$out"
cat "$out/marked.txt"
if [ -f "$out/editor.png" ]; then echo "picture of the editor: build/example/editor.png"; fi
