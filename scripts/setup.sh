#!/bin/sh
# Installs the Debian packages the game needs to build, run and test, when any is missing.
# "setup.sh fuzz" installs instead what scripts/fuzz.sh needs (clang and its libFuzzer);
# "setup.sh test" adds the X server the window test draws on.
set -eu

PACKAGES="build-essential cmake ninja-build pkg-config ccache git
libjsoncpp-dev libfmt-dev libsqlite3-dev libprotobuf-dev protobuf-compiler
libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libcurl4-openssl-dev fonts-wqy-microhei
libgtest-dev libgmock-dev libbenchmark-dev clang-format sqlite3 librsvg2-bin"
if [ "${1:-}" = test ]; then
    PACKAGES="$PACKAGES xvfb"
elif [ "${1:-}" = fuzz ]; then
    PACKAGES="clang libclang-rt-14-dev"
fi

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -z "$missing" ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    echo "setup: these packages are missing and neither root nor sudo is available:$missing" >&2
    exit 1
fi

echo "setup: installing$missing"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $missing
