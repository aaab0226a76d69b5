#!/bin/sh
# Builds the libFuzzer targets into build-fuzz/ (clang, address and undefined
# sanitizers over the whole build) and runs each for SECONDS (default 60), as many at
# once as the cores allow (FUZZ_JOBS overrides). Seeds come from resources/; the corpus
# each run grows stays in build-fuzz/corpus/, and an input that crashed, leaked or hung
# is kept in build-fuzz/crashes/. Exits 1 when any target failed.
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR=build-fuzz
TARGETS="fuzz_json_strict fuzz_json_lenient fuzz_template fuzz_language_sheet fuzz_save_number fuzz_script
fuzz_command_line"

# One target: scripts/fuzz.sh --run TARGET SECONDS
if [ "${1:-}" = --run ]; then
    target=$2
    mkdir -p "$BUILD_DIR/crashes" "$BUILD_DIR/logs"
    log="$BUILD_DIR/logs/$target.log"
    status=0
    "$BUILD_DIR/fuzz/$target" -max_total_time="$3" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$BUILD_DIR/crashes/$target-" "$BUILD_DIR/corpus/$target" >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    secs=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -n 1)
    if [ "$status" -eq 0 ]; then
        echo "$target: clean, ${runs:-?} runs in ${secs:-?} s, 0 crashes"
    else
        found=$(ls "$BUILD_DIR/crashes/$target-"* 2>/dev/null | tail -n 1)
        echo "$target: FAILED after ${runs:-?} runs (exit $status): ${found:-no input saved}, log $log"
    fi
    exit "$status"
fi

SECONDS_EACH="${1:-60}"
case "$SECONDS_EACH" in
    ''|*[!0-9]*) echo "usage: scripts/fuzz.sh [SECONDS]" >&2; exit 2 ;;
esac

scripts/setup.sh fuzz
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTYCOON_FUZZ=ON -DTYCOON_TESTS=OFF -DTYCOON_BENCH=OFF -DTYCOON_SDL=OFF
fi
# shellcheck disable=SC2086
cmake --build "$BUILD_DIR" --target tycoon $TARGETS

# Seeds: the real data files, the compiled language sheet, the saved numbers and
# scripts the game writes and plays, and the command lines of the docs.
seed() { mkdir -p "$BUILD_DIR/corpus/$1"; }
for t in $TARGETS; do seed "$t"; done
find resources -name '*.json' | while read -r f; do
    name=$(echo "$f" | tr '/' '_')
    cp "$f" "$BUILD_DIR/corpus/fuzz_json_strict/$name"
    cp "$f" "$BUILD_DIR/corpus/fuzz_json_lenient/$name"
done
find resources/UI resources/Prefabs resources/Items resources/Scenes -name '*.json' | while read -r f; do
    cp "$f" "$BUILD_DIR/corpus/fuzz_template/$(echo "$f" | tr '/' '_')"
done
cp "$BUILD_DIR/generated/Sheets/Language.bytes" "$BUILD_DIR/corpus/fuzz_language_sheet/Language.bytes"
i=0
for text in 0 42 -7 " +3 " 2147483648 9223372036854775807 1234.5 1.23456789012346E+20 .5 5. 2.5e-3 \
    1.79769313486232E+308 NaN Infinity -Infinity True false; do
    i=$((i + 1))
    printf '%s' "$text" >"$BUILD_DIR/corpus/fuzz_save_number/seed$i"
done
for f in examples/*.txt tests/app/scripts/*.txt; do
    [ -f "$f" ] && cp "$f" "$BUILD_DIR/corpus/fuzz_script/$(echo "$f" | tr '/' '_')"
done
printf 'wait 2.5\ndump\ntap 375 600\ndrag 100 200 300 400\npress btnSetting\ngm gold 100\nexpect-gold >= 5\nadvance-clock 3600\nexpect-window UIMain\n' \
    >"$BUILD_DIR/corpus/fuzz_script/actions.txt"
i=0
for line in "--headless --seconds 60" "--headless --frames 600 --step 0.05 --save-dir /tmp/x" \
    "--headless --script a.txt --resources res" "--window 375x667" "check-data --resources res" \
    "economy-report" "--help"; do
    i=$((i + 1))
    printf '%s' "$line" | tr ' ' '\000' >"$BUILD_DIR/corpus/fuzz_command_line/seed$i"
done

jobs="${FUZZ_JOBS:-$(( $(nproc) / 2 ))}"
[ "$jobs" -ge 1 ] || jobs=1
echo "fuzz: $SECONDS_EACH s per target, $jobs at once"
status=0
# shellcheck disable=SC2086
printf '%s\n' $TARGETS | xargs -P "$jobs" -I '{}' scripts/fuzz.sh --run '{}' "$SECONDS_EACH" || status=1
exit "$status"
