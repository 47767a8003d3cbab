#!/usr/bin/env bash
# Runs every suite listed in manifest.txt of a test folder, where there is no CTest: inside
# the emulated 32-bit machine. Prints one line per run and a closing count.
#   run-suites.sh TEST_FOLDER
# A manifest line is "label name suite gtest-filter [VAR=value ...]".
set -u
root=$(cd "$1" && pwd)
# The test data sources, on this machine's own paths.
source "$(dirname "$0")/env.sh"
dax_write_odbc_ini "$root/odbc"
wineserver -p >/dev/null 2>&1 || true
# No window manager here: unmanaged windows appear without waiting for one.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 </dev/null
# The serial devices that the suites play, as on the build machine.
dax_start_serial_peers "${WINEPREFIX:-$HOME/.wine}" "$root/serial"
trap dax_stop_serial_peers EXIT
passed=0 failed=0
while read -r label name suite filter env; do
    [ -n "$name" ] || continue
    # shellcheck disable=SC2086 # the environment is a list of words
    # A suite passes when it exits with 0 and says so: Wine can exit with 0 having run nothing.
    if (cd "$root/$suite" && env $env wine "./$suite.exe" "--gtest_filter=$filter" >"$root/$name.log" 2>&1 </dev/null) &&
        grep -q '^\[  PASSED  \]' "$root/$name.log"; then
        passed=$((passed + 1)); echo "PASS $label/$name"
    else
        failed=$((failed + 1)); echo "FAIL $label/$name"; tail -n 60 "$root/$name.log"
    fi
done <"$root/manifest.txt"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
