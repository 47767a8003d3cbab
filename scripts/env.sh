# Shared by the scripts: what the project needs installed, and a private Wine and display.
# Sourced, not run.

DAX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
DAX_PACKAGES=(cmake ninja-build g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix wine wine64
              xvfb xauth googletest libodbc2 libsqliteodbc sqlite3 socat fonts-wine fonts-liberation
              fonts-wqy-microhei clang-format imagemagick postgresql odbc-postgresql)
# The peers that scripts/bench.sh measures against: headers only, seen through private folders.
DAX_BENCH_PACKAGES=(libsimpleini-dev libcereal-dev libmsgpack-cxx-dev)
# The independent writers that scripts/make-xls-fixtures.sh makes the workbook fixtures with. The
# fixtures are committed, so a test run needs none of them.
DAX_FIXTURE_PACKAGES=(python3-xlwt libreoffice-calc-nogui)
# What scripts/fuzz-xls.sh takes the workbook streams out of the fixtures with, for its seeds.
DAX_FUZZ_PACKAGES=(clang python3-olefile)

# Prints the path of an ImageMagick convert on the PATH, or nothing. A command named convert may
# be some other program, so each one is asked what it is and the first ImageMagick one is taken.
dax_imagemagick_convert() {
    local candidate
    while read -r candidate; do
        if "$candidate" -version 2>/dev/null </dev/null | grep -q "^Version: ImageMagick"; then
            echo "$candidate"
            return 0
        fi
    done < <(type -ap convert)
    return 0
}

# Installs whatever of the given packages is missing (Debian 12).
dax_install() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "installing: ${missing[*]}" >&2
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

dax_build() {
    local preset
    for preset in "$@"; do
        [ -f "$DAX_ROOT/build/$preset/build.ninja" ] || cmake --preset "$preset" -S "$DAX_ROOT" >/dev/null
        cmake --build "$DAX_ROOT/build/$preset"
    done
}

# The test data sources, for the ODBC driver manager under Wine: "DaxTest" on a SQLite database
# that the tests fill, and "DaxUnreachable", whose database lies in a folder that does not exist.
# Written to folder/odbc.ini.
dax_write_odbc_ini() {
    local folder=$1
    mkdir -p "$folder"
    cat >"$folder/odbc.ini" <<EOF
[DaxTest]
Driver=SQLite3
Database=$folder/dax-test.sqlite

[DaxUnreachable]
Driver=SQLite3
Database=$folder/missing/folder/none.sqlite
EOF
    # "DaxPostgres" only where dax_start_postgres runs a server: the suites skip it elsewhere.
    if [ -n "${DAX_PG_PORT:-}" ]; then
        cat >>"$folder/odbc.ini" <<EOF

[DaxPostgres]
Driver=PostgreSQL Unicode
Servername=127.0.0.1
Port=$DAX_PG_PORT
Database=postgres
CommLog=0
EOF
        # The driver also logs from its installed entry, before any data source is read: a copy
        # of the installed drivers with that log off keeps the run's files out of /tmp.
        sed 's/^CommLog *= *1/CommLog=0/' /etc/odbcinst.ini >"$folder/odbcinst.ini"
        export ODBCSYSINI="$folder"
    fi
    export ODBCINI="$folder/odbc.ini"
}

# A PostgreSQL server of the run's own, on loopback only, with a new cluster in FOLDER whose
# every login checks its password. Debian's binaries by their full path: a program of the same
# name elsewhere on the PATH is not the server. The server refuses to run as root, so then it
# runs as a system user of its own. Exports the port and the administrator's login for the
# suites (DAX_PG_PORT, DAX_PG_ADMIN, DAX_PG_ADMIN_PASSWORD); dax_write_odbc_ini, called after
# this, describes it as "DaxPostgres". dax_stop_postgres ends exactly this server.
#   dax_start_postgres FOLDER
DAX_PG_BIN=/usr/lib/postgresql/15/bin
dax_start_postgres() {
    local folder=$1 as=() port _
    DAX_PG_DATA="$folder/data"
    if [ "$(id -u)" -eq 0 ]; then
        id -u daxpg >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin daxpg
        as=(runuser -u daxpg --)
    fi
    rm -rf "$folder"
    mkdir -p "$folder"
    DAX_PG_ADMIN=dax
    DAX_PG_ADMIN_PASSWORD=$(od -An -N12 -tx1 /dev/urandom | tr -d ' \n')
    printf '%s\n' "$DAX_PG_ADMIN_PASSWORD" >"$folder/admin.pw"
    chmod 600 "$folder/admin.pw"
    [ ${#as[@]} -eq 0 ] || chown -R daxpg "$folder"
    "${as[@]}" "$DAX_PG_BIN/initdb" -D "$DAX_PG_DATA" -U "$DAX_PG_ADMIN" --pwfile="$folder/admin.pw" \
        --auth=scram-sha-256 -E UTF8 --locale=C.UTF-8 >"$folder/initdb.log" 2>&1
    rm -f "$folder/admin.pw"
    # A port that is free now may be taken before the server binds it: then try another.
    for _ in $(seq 20); do
        port=$((20000 + RANDOM % 40000))
        (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && continue
        if "${as[@]}" "$DAX_PG_BIN/pg_ctl" start -w -t 60 -D "$DAX_PG_DATA" -l "$folder/server.log" \
            -o "-c listen_addresses=127.0.0.1 -c port=$port -c unix_socket_directories='$DAX_PG_DATA'" \
            >>"$folder/pg_ctl.log" 2>&1 </dev/null; then
            export DAX_PG_PORT=$port DAX_PG_ADMIN DAX_PG_ADMIN_PASSWORD
            DAX_PG_AS=(${as[@]+"${as[@]}"})
            return 0
        fi
    done
    echo "the test PostgreSQL server did not start: see $folder/server.log" >&2
    return 1
}

dax_stop_postgres() {
    if [ -n "${DAX_PG_PORT:-}" ] && [ -f "$DAX_PG_DATA/postmaster.pid" ]; then
        ${DAX_PG_AS[@]+"${DAX_PG_AS[@]}"} "$DAX_PG_BIN/pg_ctl" stop -w -m fast -D "$DAX_PG_DATA" \
            >/dev/null 2>&1 || true
    fi
    unset DAX_PG_PORT
}

# A Wine prefix and an X display of our own, and one warm Wine server for the whole run.
# dax_stop_wine ends exactly what dax_start_wine started.
dax_start_wine() {
    local name=${1:-wineprefix}
    export WINEPREFIX="$DAX_ROOT/build/$name"
    export WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml,winedbg.exe='
    export TZ=${TZ:-UTC}
    # A test database for each prefix: two runs side by side must not fill the same one.
    dax_write_odbc_ini "$DAX_ROOT/build/odbc-$name"
    # Another run may take the same free number at the same moment: then try the next one.
    local n=90 _
    while :; do
        while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$DAX_ROOT/build/xvfb.log" 2>&1 &
        DAX_XVFB_PID=$!
        for _ in $(seq 100); do
            [ -e "/tmp/.X11-unix/X$n" ] && kill -0 "$DAX_XVFB_PID" 2>/dev/null && break 2
            kill -0 "$DAX_XVFB_PID" 2>/dev/null || break
            sleep 0.1
        done
        { kill "$DAX_XVFB_PID"; wait "$DAX_XVFB_PID"; } 2>/dev/null || true
        n=$((n + 1))
    done
    export DISPLAY=":$n"
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        wineboot --init >"$DAX_ROOT/build/wineboot.log" 2>&1
    fi
    wineserver -p >"$DAX_ROOT/build/wineserver.log" 2>&1 || true
    # Without a window manager, every managed window (a message box) waits for one; unmanaged
    # windows appear at once.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f \
        >>"$DAX_ROOT/build/wineserver.log" 2>&1 </dev/null
    # Start Wine's own services now, with their output in a file: started by a test, they would
    # inherit the test's output pipe and keep CTest waiting for it to close.
    wine cmd.exe /c exit >>"$DAX_ROOT/build/wineserver.log" 2>&1 </dev/null
}

# Serial devices for the tests: pseudo-terminal pairs that join two COM ports of the prefix.
# A test opens com3 or com12 as the library would and plays the device on the other end, com13
# or com14 (named in DAX_SERIAL_PEER_COM3 and DAX_SERIAL_PEER_COM12). Beside them the prefix
# gets a port that cannot be opened, as one that another program holds (com4, linked to a
# folder), and one that does not exist (com7). Needs a running Wine server.
#   dax_start_serial_peers PREFIX FOLDER
dax_start_serial_peers() {
    local prefix=$1 folder=$2 pair port peer _
    rm -rf "$folder"
    mkdir -p "$folder"
    DAX_SERIAL_PIDS=()
    for pair in 3:13 12:14; do
        port=${pair%:*} peer=${pair#*:}
        rm -f "$prefix/dosdevices/com$port" "$prefix/dosdevices/com$peer"
        socat "pty,raw,echo=0,link=$prefix/dosdevices/com$port" \
              "pty,raw,echo=0,link=$prefix/dosdevices/com$peer" >"$folder/socat$port.log" 2>&1 </dev/null &
        DAX_SERIAL_PIDS+=($!)
        for _ in $(seq 100); do
            [ -e "$prefix/dosdevices/com$port" ] && [ -e "$prefix/dosdevices/com$peer" ] && break
            sleep 0.1
        done
        export "DAX_SERIAL_PEER_COM$port=$peer"
    done
    rm -f "$prefix/dosdevices/com4" "$prefix/dosdevices/com7"
    ln -s "$folder" "$prefix/dosdevices/com4"
}

dax_stop_serial_peers() {
    local pid
    for pid in ${DAX_SERIAL_PIDS[@]+"${DAX_SERIAL_PIDS[@]}"}; do
        # A peer ended by the signal reports it: that is no failure of the run.
        { kill "$pid" && wait "$pid"; } 2>/dev/null || true
    done
    DAX_SERIAL_PIDS=()
}

dax_stop_wine() {
    dax_stop_serial_peers
    dax_stop_postgres
    if [ -n "${WINEPREFIX:-}" ]; then wineserver -k 2>/dev/null || true; fi
    if [ -n "${DAX_XVFB_PID:-}" ]; then { kill "$DAX_XVFB_PID" && wait "$DAX_XVFB_PID"; } 2>/dev/null || true; fi
    return 0
}
