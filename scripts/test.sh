#!/bin/sh
# Installs what is missing, builds, and runs every test.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
BUILD_DIR="${BUILD_DIR:-build}"
jobs=$(nproc 2>/dev/null || echo 2)
ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout 300 -j "$jobs"
# The program itself: a short headless run must reach play and exit cleanly.
"$BUILD_DIR/app/tycoon" --headless --seconds 5 --save-dir "$BUILD_DIR/smoke-save" >/dev/null
echo "all tests passed"
