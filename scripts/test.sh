#!/bin/sh
# Installs what is missing, builds with warnings as errors, runs every test, and checks
# the folder dependencies of game/ and the layout of the code.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh test
scripts/check-folder-deps.sh
BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTYCOON_WERROR=ON >/dev/null
scripts/build.sh
jobs=$(nproc 2>/dev/null || echo 2)
ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout 300 -j "$jobs"
# The program itself: a short headless run must reach play and exit cleanly.
"$BUILD_DIR/app/tycoon" --headless --seconds 5 --save-dir "$BUILD_DIR/smoke-save" >/dev/null
scripts/check-format.sh
echo "all tests passed"
