#!/bin/sh
# Builds with the address and undefined-behaviour sanitizers into build-asan/ and runs
# every test there: a read of freed memory, a leak or undefined behaviour stops the
# test that caused it. Slower than scripts/test.sh; benchmarks are not built.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh test
BUILD_DIR="${ASAN_BUILD_DIR:-build-asan}"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTYCOON_SANITIZE=ON -DTYCOON_BENCH=OFF
fi
cmake --build "$BUILD_DIR"
# The system's D-Bus library, which SDL opens, keeps memory until exit: scripts/lsan.supp.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
jobs="${TEST_JOBS:-$(nproc 2>/dev/null || echo 2)}"
ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout 600 -j "$jobs"
"$BUILD_DIR/app/tycoon" --headless --seconds 5 --save-dir "$BUILD_DIR/smoke-save" >/dev/null
echo "all sanitized tests passed"
