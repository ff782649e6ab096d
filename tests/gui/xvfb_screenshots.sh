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
xvfb-run -a -s "-screen 0 1366x768x24" "$tool" "$out" small || { echo "the window does not fit 1366 x 768"; exit 1; }
QT_SCALE_FACTOR=1.25 xvfb-run -a -s "-screen 0 1366x768x24" "$tool" "$out" small window-1366x768-125.png ||
    { echo "the window does not fit 1366 x 768 at 125 %"; exit 1; }
for f in window-start.png window-example-data.png window-paste.png window-context-menu.png \
         window-latex-code.png window-preview.png window-preview-error.png window-1366x768.png \
         window-1366x768-125.png; do
    [ -s "$out/$f" ] || { echo "missing $out/$f"; exit 1; }
done
echo "screenshots in $out"
