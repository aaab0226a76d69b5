#!/bin/sh
# Installs what is missing, builds, and starts the game: in a window when a display
# exists, else headless (the game says why). Extra arguments go to the game,
# e.g. scripts/play.sh --window 750x1334, or scripts/play.sh --headless --seconds 300
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
exec "${BUILD_DIR:-build}/app/tycoon" "$@"
