#!/usr/bin/env bash
# Builds the 64-bit flavour with undefined behaviour trapping and the standard library checking
# its preconditions, and runs the test suites of that build under Wine. A trap ends a suite with
# an illegal instruction, a failed check with an abort: CTest reports either as a failure.
# Arguments go to CTest, for example: scripts/check.sh -R ini
set -euo pipefail
source "$(dirname "$0")/env.sh"

dax_install "${DAX_PACKAGES[@]}"
dax_build win64-checks

# A prefix and serial folder of its own, so that this runs beside scripts/test.sh.
trap dax_stop_wine EXIT
# The database suites fail, rather than skip, without the server that this run starts.
export DAX_PG_REQUIRED=1
dax_start_postgres "$DAX_ROOT/build/postgres-checks"
dax_start_wine wineprefix-checks
dax_start_serial_peers "$WINEPREFIX" "$DAX_ROOT/build/serial-checks"
ctest --test-dir "$DAX_ROOT/build/win64-checks" --output-on-failure -j "$(nproc)" "$@"
