#!/usr/bin/env bash
# Checks the demo's texts: COUNT plate texts "PART-<year>-<five digits>" whose serial numbers
# start at 1 and go on by one, with no gap and no repeat. A repeated or skipped number is a
# scrapped part.
#   scripts/check-serials.sh FILE [COUNT]
set -euo pipefail
file=$1 want=${2:-10}
mapfile -t lines < <(tr -d '\r' <"$file")
if [ "${#lines[@]}" -ne "$want" ]; then
    echo "expected $want texts, found ${#lines[@]}" >&2
    exit 1
fi
expected=1
for line in "${lines[@]}"; do
    if ! [[ $line =~ ^PART-[0-9]{4}-([0-9]{5})$ ]]; then
        echo "not a plate text: '$line'" >&2
        exit 1
    fi
    number=$((10#${BASH_REMATCH[1]}))
    if [ "$number" -ne "$expected" ]; then
        echo "serial number $number where $expected was due" >&2
        exit 1
    fi
    expected=$((expected + 1))
done
echo "serial numbers 1 to $want, no gap and no repeat"
