#!/bin/sh
# Lists the C++ files whose layout differs from .clang-format; exit 1 if any does.
# The style is tuned for clang-format 14 (Debian 12); other versions may disagree on a
# few lines. To fix the listed files: clang-format -i FILE...
set -eu
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null 2>&1; then
    echo "check-format: clang-format is not installed (scripts/setup.sh installs it)" >&2
    exit 1
fi
list=$(mktemp)
trap 'rm -f "$list"' EXIT
git ls-files -z --cached --others --exclude-standard -- \
        engine framework publisher game app tools tests bench \
    | grep -z -E '\.(h|cpp)$' \
    | xargs -0 -P "$(nproc 2>/dev/null || echo 2)" -n 16 sh -c '
        for f do
            [ -f "$f" ] || continue
            clang-format --style=file "$f" | cmp -s "$f" - || echo "$f"
        done' sh >"$list"
if [ -s "$list" ]; then
    sort "$list"
    echo "check-format: $(wc -l <"$list") files differ from .clang-format" >&2
    exit 1
fi
