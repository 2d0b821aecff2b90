#!/bin/sh
# The installed program: `cmake --install` into a temporary prefix, the
# desktop entry and the metainfo validated, then the installed executable
# started under Xvfb with an empty profile and led through its first run: its
# catalogue must hold the whole GCVS and F1 must open the help book.
#   installed_program_test.sh BUILD_DIR
set -eu

if [ "${1:-}" = --first-run ]; then
    # Inside the X server: $2 the program, $3 the database it will make.
    program=$2
    database=$3
    "$program" > "$HOME/tessel.out" 2>&1 &
    pid=$!
    trap 'kill $pid 2>/dev/null || true' EXIT
    window() {
        for _ in $(seq 1 120); do
            id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
            [ -n "$id" ] && { echo "$id"; return 0; }
            sleep 0.5
        done
        echo "no window \"$1\"; the windows:" >&2
        xwininfo -root -tree | grep '"' >&2
        return 1
    }
    # Types into the window once it is there and ready for keys.
    answer() {
        id=$(window "$1") || exit 1
        shift
        sleep 1
        xdotool windowfocus --sync "$id"
        for keys in "$@"; do
            xdotool $keys
        done
    }
    answer '^Program Options$' "key Return"
    answer '^Add new observer$' "type ABC" "key Return"
    answer '^Observer Properties' "key Return"
    stars=0
    for _ in $(seq 1 240); do
        stars=$(python3 -c 'import sqlite3, sys
try:
    print(sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True).execute("select count(*) from star").fetchone()[0])
except sqlite3.Error:
    print(0)' "$database")
        [ "$stars" -ge 50003 ] && break
        sleep 0.5
    done
    [ "$stars" -eq 50003 ] || { echo "the catalogue holds $stars stars, not the 50003 of the GCVS" >&2; exit 1; }
    # The key again now and then: while the catalogue's alias list is still
    # being applied, the window takes no keys.
    main=$(window '^Tessel - Variable Star Observations') || exit 1
    for _ in $(seq 1 60); do
        xdotool windowfocus --sync "$main" key F1
        sleep 2
        xdotool search --onlyvisible --name '^Tessel Help' > /dev/null 2>&1 && break
    done
    window '^Tessel Help' > /dev/null || exit 1
    echo "first run: $stars stars, help book open"
    exit 0
fi

build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > /dev/null

fail() { echo "$*" >&2; exit 1; }
clean() {  # runs a validator; any error or warning fails
    out=$("$@" 2>&1) || fail "$out"
    if echo "$out" | grep -Eiq '(error|warning)'; then fail "$out"; fi
}
clean desktop-file-validate "$prefix/share/applications/org.tessel.Tessel.desktop"
clean appstreamcli validate --no-net "$prefix/share/metainfo/org.tessel.Tessel.metainfo.xml"
for size in 16 22 24 32 48 64 128 256; do
    [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/org.tessel.Tessel.png" ] || fail "no ${size}px icon"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/org.tessel.Tessel.svg" ] || fail "no SVG icon"
[ -f "$prefix/share/man/man1/tessel.1.gz" ] || fail "no man page"

# An empty profile of its own, and no pointer back into the build tree.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset TESSEL_CONFIG TESSEL_RESOURCES
"$prefix/bin/tessel" --version | grep -qx "Tessel 3\.[0-9.]*" || fail "--version: $("$prefix/bin/tessel" --version)"
xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --first-run "$prefix/bin/tessel" "$XDG_DATA_HOME/Tessel/tessel.db" ||
    fail "$(cat "$HOME/tessel.out" 2>/dev/null)"
