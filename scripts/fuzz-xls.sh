#!/usr/bin/env bash
# Fuzzes the .xls record parser natively, with AddressSanitizer and UndefinedBehaviorSanitizer,
# seeded with the Workbook streams of the committed fixtures. Not part of the test run.
#   scripts/fuzz-xls.sh [seconds]      (default 60)
set -euo pipefail
source "$(dirname "$0")/env.sh"
dax_install "${DAX_FUZZ_PACKAGES[@]}"

seconds=${1:-60}
out="$DAX_ROOT/build/fuzz-xls"
mkdir -p "$out/corpus"
/usr/bin/python3 - "$DAX_ROOT/tests/fixtures/xls" "$out/corpus" <<'PY'
import olefile, pathlib, sys
for path in pathlib.Path(sys.argv[1]).glob("*.xls"):
    with olefile.OleFileIO(str(path)) as ole:
        (pathlib.Path(sys.argv[2]) / (path.stem + ".bin")).write_bytes(ole.openstream("Workbook").read())
PY
src="$DAX_ROOT/platform/xls"
clang++ -std=c++20 -g -O1 -fsanitize=address,undefined,fuzzer -fno-sanitize-recover=all -I"$DAX_ROOT" \
    "$DAX_ROOT/tests/xls/fuzz/xls_fuzz.cpp" "$src/BiffRecords.cpp" "$src/BiffSheet.cpp" "$src/XlsWorkbook.cpp" \
    -o "$out/xls_fuzz"
cd "$out"
./xls_fuzz -max_total_time="$seconds" -max_len=200000 -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=1 corpus
