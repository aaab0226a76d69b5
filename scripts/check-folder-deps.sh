#!/bin/sh
# Keeps the folders of game/ in one direction: every include of another game folder
# must be listed below, and the listed dependencies must not form a cycle.
# Exit 1 naming the includes that are not allowed, or the cycle.
set -eu
cd "$(dirname "$0")/.."

# folder: the game folders it may include. core is the bottom; startup wires the rest.
# Two subfolders count as folders of their own (see folder() below): game/economy/windows/
# is "windows" (the windows sit above the economy model and the scene), game/ui/main/
# is "main" (the main interface, which opens windows, above the ui framework) and
# game/gift/windows/ is "giftwindows" (the gift windows, above the gift pile and the ui).
ALLOWED='
core:
persistence: core
util: core
config: core util
sound: core config persistence
economy: core config persistence util
camera_input: core economy util
gift: core config economy util
guide: core economy persistence util
ui: core camera_input config economy gift guide persistence sound util
platform: core config economy persistence ui util
spin: core config economy guide persistence platform ui util
scene: core camera_input config economy persistence sound ui util
windows: core camera_input config economy gift persistence platform scene sound ui util
goals: core config economy persistence ui util windows
farm: core camera_input config economy persistence platform scene ui util windows
flight: core economy platform ui util
giftwindows: core economy gift platform ui
main: core camera_input config economy farm flight gift giftwindows goals persistence platform scene sound spin ui util windows
startup: core camera_input config economy farm flight gift giftwindows goals guide main persistence platform scene sound spin ui util windows
'

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# "from to" pairs of the allowed list.
echo "$ALLOWED" | awk -F: 'NF == 2 { n = split($2, to, " "); for (i = 1; i <= n; i++) print $1, to[i]; print $1, $1 }' \
    | sort -u >"$tmp/allowed"

if ! tsort "$tmp/allowed" >/dev/null 2>"$tmp/cycle"; then
    echo "check-folder-deps: the allowed game folder dependencies form a cycle:" >&2
    grep -v 'input contains a loop' "$tmp/cycle" | sed 's/^tsort: /  /' >&2
    exit 1
fi

# "file from to" for every include of a game folder from a game folder.
# The folder of a path is its first component under game/, after mapping the subfolder prefixes.
grep -rHnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"game/[A-Za-z0-9_]+/' game \
    --include='*.h' --include='*.cpp' \
    | sed -E 's@^((game/[^:]*):[0-9]+):[^"]*"(game/[^"]*)".*@\1 \2 \3@' \
    | awk 'function folder(p, c) {
               if (index(p, "game/economy/windows/") == 1) return "windows"
               if (index(p, "game/ui/main/") == 1) return "main"
               if (index(p, "game/gift/windows/") == 1) return "giftwindows"
               split(p, c, "/"); return c[2]
           }
           { from = folder($2); to = folder($3); if (from != to) print $1, from, to }' >"$tmp/used"

bad=0
while read -r where from to; do
    if ! grep -qx "$from $to" "$tmp/allowed"; then
        echo "check-folder-deps: $where: game/$from may not include game/$to" >&2
        bad=1
    fi
done <"$tmp/used"

if [ "$bad" -ne 0 ]; then
    echo "check-folder-deps: move the header to the folder it belongs to, or depend on an interface" >&2
    echo "  below; a new dependency that keeps the folders acyclic is added to ALLOWED in $0" >&2
    exit 1
fi
