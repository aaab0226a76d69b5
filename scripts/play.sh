#!/bin/sh
# Installs what is missing, builds, and starts the game. Extra arguments go to the game,
# e.g. scripts/play.sh --headless --seconds 300
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
exec "${BUILD_DIR:-build}/app/tycoon" "$@"
