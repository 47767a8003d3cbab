#!/usr/bin/env bash
# Makes the workbook fixtures of the .xls reader's tests with writers independent of it, xlwt and
# LibreOffice. The results are committed, so that the tests need neither writer.
set -euo pipefail
source "$(dirname "$0")/env.sh"
dax_install "${DAX_FIXTURE_PACKAGES[@]}"

sources="$DAX_ROOT/tests/xls/fixture-sources"
out="$DAX_ROOT/tests/fixtures/xls"
mkdir -p "$out"
/usr/bin/python3 "$sources/xlwt_book.py" "$out/xlwt_book.xls"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$sources/calc_book.fods" "$work/"
HOME="$work" soffice --headless --norestore --convert-to xls --outdir "$work" "$work/calc_book.fods" >/dev/null
cp "$work/calc_book.xls" "$out/calc_book.xls"
ls -l "$out"
