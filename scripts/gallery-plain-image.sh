#!/bin/sh
# The gallery must fail on data where one window image names no sprite: a copy of the
# resources whose task window's first gold icon has lost its sprite. Usage:
#   scripts/gallery-plain-image.sh TYCOON RESOURCES
set -u
tycoon=$1
resources=$2
d=$(mktemp -d) || exit 1
trap 'rm -rf "$d"' EXIT
cp -r "$resources" "$d/res" || exit 1
# Only the first gold icon's sprite line goes.
sed -i '0,/"sprite": "Sprites\/Gold.png",/{//d}' "$d/res/UI/UITask.json"
before=$(grep -c '"sprite": "Sprites/Gold.png",' "$resources/UI/UITask.json")
after=$(grep -c '"sprite": "Sprites/Gold.png",' "$d/res/UI/UITask.json")
if [ "$after" -ne $((before - 1)) ]; then
    echo "the copy was not changed as expected"; exit 1
fi
if "$tycoon" gallery "$d/out" --resources "$d/res" > "$d/log" 2>&1; then
    echo "the gallery passed on a window image without a sprite"; cat "$d/log"; exit 1
fi
if ! grep -q '^Window_UITask: .*plain rectangles:.*/panel/normalTask/goldIcon' "$d/log"; then
    echo "the gallery failed without naming the task window's gold icon:"; cat "$d/log"; exit 1
fi
echo "the gallery names the image without a sprite"
