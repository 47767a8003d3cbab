#!/usr/bin/env bash
# The example starts GDI+ itself before it makes anything of GDI+, as every program that uses
# it must: a system that refuses GDI+ calls before the start would leave the drawings blank.
# Runs the editor under Wine's GDI+ trace while DRIVER moves a shape (the move's preview is
# drawn with GDI+) and closes it, then checks the order of the calls.
#   tests/example/gdiplus_start_test.sh FOLDER DRIVER   FOLDER holds DaxExample.exe and its DLLs
set -euo pipefail
folder=$1 driver=$2
out="$folder/out"
rm -rf "$out"
mkdir -p "$out"
WINEDEBUG=trace+gdiplus wine "$folder/DaxExample.exe" </dev/null >"$out/trace.log" 2>&1 &
editor=$!
status=0
wine "$driver" </dev/null || status=$?
# The editor ends once it was closed; a driver that failed leaves it running.
for _ in $(seq 100); do kill -0 "$editor" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$editor" 2>/dev/null; then
    kill "$editor"
    echo "the editor did not end" >&2
    status=1
fi
wait "$editor" || true
[ "$status" -eq 0 ] || exit "$status"

# Lines look like "0024:trace:gdiplus:GdipCreateFromHDC (...)"; the module's own DllMain is
# not a call of the program.
calls=$(grep -o 'trace:gdiplus:[A-Za-z0-9_]*' "$out/trace.log" | cut -d: -f3 | grep -v '^DllMain$' || true)
graphics=$(printf '%s\n' "$calls" | grep -c -E '^Gdip(CreateFromHDC|CreateFromHWND|GetImageGraphicsContext)' || true)
if [ "$graphics" -eq 0 ]; then echo "the editor made no Graphics: the trace shows nothing to check" >&2; exit 1; fi
first=${calls%%$'\n'*}
if [ "$first" != GdiplusStartup ]; then
    echo "the first GDI+ call is $first, before GdiplusStartup:" >&2
    printf '%s\n' "$calls" | sed -n 1,5p >&2
    exit 1
fi
echo "GdiplusStartup first, then $(printf '%s\n' "$calls" | wc -l) calls ($graphics Graphics)"
