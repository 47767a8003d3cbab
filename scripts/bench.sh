#!/usr/bin/env bash
# Builds the 64-bit flavour with the benchmarks on and runs them under Wine, printing one line for
# each benchmark:   name ratio target
# The ratio is ours against the peer, from the medians of interleaved runs; a ratio above its
# target is a missed target, and then the exit status is 1. Arguments pick benchmarks by name.
# xls-memory is no ratio of times: it prints the reader's peak bytes over the file's bytes.
set -euo pipefail
source "$(dirname "$0")/env.sh"

dax_install "${DAX_PACKAGES[@]}" "${DAX_BENCH_PACKAGES[@]}"
cmake --preset win64 -S "$DAX_ROOT" -DDAX_BENCH=ON >/dev/null
cmake --build "$DAX_ROOT/build/win64" >/dev/null

trap dax_stop_wine EXIT
dax_start_wine

root="$DAX_ROOT/build/win64/bench"
status=0
while read -r name target; do
    [ -n "$name" ] || continue
    if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qxF "$name"; then continue; fi
    if ! ratio=$(cd "$root/$name" && wine "./$name.exe" 2>"$root/$name.log"); then
        echo "$name failed" >&2
        tail -n 20 "$root/$name.log" >&2
        status=1
        continue
    fi
    echo "$name $ratio $target"
    awk -v r="$ratio" -v t="$target" 'BEGIN { exit !(r > t) }' && status=1
done <"$root/manifest.txt"
exit "$status"
