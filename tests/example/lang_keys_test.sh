#!/usr/bin/env bash
# The example's English language file has a text for every language key that the library asks
# for, and lists each key once: a key without a text shows the user the key itself.
#   tests/example/lang_keys_test.sh SOURCE_ROOT
set -euo pipefail
root=$1
file="$root/example/lang/lang_en.ini"
asked=$(grep -rhoE 'L"(IDS|IDC|DAX)_[A-Z0-9_]+"' "$root"/common "$root"/serialization "$root"/drawing \
            "$root"/device "$root"/vartext "$root"/ui | sed 's/^L"//; s/"$//' | sort -u)
listed=$(sed '1s/^\xEF\xBB\xBF//' "$file" | tr -d '\r' | grep -v '^##' | grep '=' | cut -d= -f1)
status=0
repeated=$(printf '%s\n' "$listed" | sort | uniq -d)
if [ -n "$repeated" ]; then echo "listed more than once: $repeated" >&2; status=1; fi
missing=$(comm -23 <(printf '%s\n' "$asked") <(printf '%s\n' "$listed" | sort -u))
if [ -n "$missing" ]; then echo "no text for: $missing" >&2; status=1; fi
[ "$status" -eq 0 ] && echo "$(printf '%s\n' "$asked" | wc -l) keys, each with its text"
exit "$status"
