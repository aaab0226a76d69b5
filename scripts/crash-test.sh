#!/bin/sh
# Kills the real program with SIGKILL at random moments, RUNS times (default 20), on
# one save folder, and after each kill checks that
#   - the store was not moved aside as damaged and passes SQLite's integrity check;
#   - a restart on it reaches play;
#   - no committed gold is lost: the restarted game holds at least the gold the killed
#     run reported one second (at least one frame, so one commit) before its last
#     report, and at least what the previous restart held.
# The killed run unlocks the first factory (a failed line once it is open) and plays
# "wait 1" and "expect-gold >= 0" lines while it earns; the echo carries the exact
# purse ("gold is 1234.5"). CRASH_MAX_MS bounds the moment of the
# kill (default 4000 ms after the start); TYCOON overrides the program. Exits 1 at the
# first failed check, naming it and keeping the folder.
set -eu
cd "$(dirname "$0")/.."
RUNS="${1:-20}"
case "$RUNS" in
    ''|*[!0-9]*) echo "usage: scripts/crash-test.sh [RUNS]" >&2; exit 2 ;;
esac
TYCOON="${TYCOON:-build/app/tycoon}"
MAX_MS="${CRASH_MAX_MS:-4000}"
[ -x "$TYCOON" ] || { echo "crash-test: $TYCOON is not built" >&2; exit 2; }
command -v sqlite3 >/dev/null || { echo "crash-test: sqlite3 is missing (scripts/setup.sh installs it)" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tycoon-crash-test.XXXXXX")
save="$work/save"
mkdir -p "$save"
echo 'gm unlock-factory 1' >"$work/earn.txt"
i=0
while [ "$i" -lt 2000 ]; do
    printf 'wait 1\nexpect-gold >= 0\n'
    i=$((i + 1))
done >>"$work/earn.txt"

fail() {
    echo "crash-test: run $run: $1 (folder kept: $work)" >&2
    exit 1
}

# The gold of the last "gold is N" echo but one in FILE, or nothing.
reported_gold() {
    sed -n 's/.*expect-gold >= 0 -> ok: gold is \([^ ]*\)$/\1/p' "$1" | tail -n 2 | sed -n '1{$!p}'
}

need=0
run=0
while [ "$run" -lt "$RUNS" ]; do
    run=$((run + 1))
    delay_ms=$(( $(od -An -N2 -tu2 /dev/urandom | tr -d ' ') % (MAX_MS + 1) ))
    stdbuf -oL "$TYCOON" --headless --save-dir "$save" --script "$work/earn.txt" >"$work/killed.out" 2>&1 &
    pid=$!
    sleep "$(awk "BEGIN { printf \"%.3f\", $delay_ms / 1000 }")"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true

    if ls "$save" | grep -q 'damaged'; then fail "the store was moved aside: $(ls "$save" | tr '\n' ' ')"; fi
    if [ -f "$save/save.db" ]; then
        rm -rf "$work/copy"
        cp -r "$save" "$work/copy"
        check=$(sqlite3 "$work/copy/save.db" 'PRAGMA integrity_check' 2>&1 || true)
        [ "$check" = ok ] || fail "the store fails the integrity check: $check"
    fi

    reported=$(reported_gold "$work/killed.out")
    if [ -n "$reported" ]; then
        # The echo keeps 15 significant digits; allow for that rounding.
        need=$(awk "BEGIN { r = $reported * (1 - 1e-13); n = $need; printf \"%.17g\", (r > n ? r : n) }")
    fi
    printf 'expect-gold >= %s\n' "$need" >"$work/check.txt"
    restarted=0
    "$TYCOON" --headless --save-dir "$save" --script "$work/check.txt" >"$work/restart.out" 2>&1 || restarted=$?
    if ls "$save" | grep -q 'damaged'; then fail "the restart moved the store aside"; fi
    if [ "$restarted" -ne 0 ]; then
        fail "the restart did not reach play or holds less than $need gold: $(tail -n 3 "$work/restart.out" | tr '\n' ' ')"
    fi
    held=$(sed -n 's/.*-> ok: gold is \([^ ]*\)$/\1/p' "$work/restart.out" | tail -n 1)
    need=$(awk "BEGIN { h = $held * (1 - 1e-13); n = $need; printf \"%.17g\", (h > n ? h : n) }")
    echo "crash-test: run $run: killed after $delay_ms ms (last reported gold ${reported:-none}), restart holds $held gold"
done
rm -rf "$work"
echo "crash-test: $RUNS kills, store intact, every restart reached play, no committed gold lost"
