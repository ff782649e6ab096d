#!/usr/bin/env bash
# The program on a real X server: Grafolin starts and shows its window, and
# screenshots of the window land in the output folder.
# Usage: xvfb_screenshots.sh GRAFOLIN SCREENSHOT_TOOL OUT_DIR
set -u
grafolin=$1 tool=$2 out=$3
mkdir -p "$out"
export QT_QPA_PLATFORM=xcb
screen="-screen 0 1280x900x24"

xvfb-run -a -s "$screen" bash -c '
    "$1" & pid=$!
    found=0
    for i in $(seq 1 100); do
        if xwininfo -root -tree 2>/dev/null | grep -q "Quarvels Tabulon1 - Grafolin 0.5.12"; then
            found=1; break
        fi
        sleep 0.1
    done
    kill $pid 2>/dev/null; wait $pid 2>/dev/null
    [ $found = 1 ] || { echo "the window did not appear"; exit 1; }' _ "$grafolin" || exit 1

xvfb-run -a -s "$screen" "$tool" "$out" || { echo "screenshots failed"; exit 1; }
for f in window-example-data.png window-latex-code.png window-preview.png window-preview-error.png; do
    [ -s "$out/$f" ] || { echo "missing $out/$f"; exit 1; }
done
echo "screenshots in $out"
