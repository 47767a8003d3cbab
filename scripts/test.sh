#!/usr/bin/env bash
# Builds both flavours and runs the test suites of the 64-bit build under Wine.
# Arguments go to CTest, for example: scripts/test.sh -L serialization
set -euo pipefail
source "$(dirname "$0")/env.sh"

dax_install "${DAX_PACKAGES[@]}"
dax_build win32 win64

trap dax_stop_wine EXIT
# The database suites fail, rather than skip, without the server that this run starts.
export DAX_PG_REQUIRED=1
dax_start_postgres "$DAX_ROOT/build/postgres"
dax_start_wine
dax_start_serial_peers "$WINEPREFIX" "$DAX_ROOT/build/serial"
ctest --test-dir "$DAX_ROOT/build/win64" --output-on-failure -j "$(nproc)" "$@"
