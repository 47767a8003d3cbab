#!/usr/bin/env bash
# Runs a command with every file that it writes held below a size, as a full disk holds them:
# a write past the limit fails. Needs neither privileges nor a device of its own. The command
# learns the limit in bytes from DAX_FILE_SIZE_LIMIT. Run it under the suites' Wine server:
# a server that the command starts would be held to the limit too.
#   tests/example/file_size_limit.sh KIB COMMAND [ARGUMENT...]
set -euo pipefail
kib=$1
shift
ulimit -f "$kib" # in blocks of 1024 bytes
# A write past the limit then fails as a write on a full disk does, instead of ending the process.
trap '' XFSZ
export DAX_FILE_SIZE_LIMIT=$((kib * 1024))
exec "$@"
