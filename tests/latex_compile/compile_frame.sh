#!/usr/bin/env bash
# The frame on its own: preamble, an axis block and the data table with a
# chart name that has umlauts, compiled by TeX Live.
# Usage: compile_frame.sh FRAME_DOCUMENT THIS_DIR OUT_DIR
set -u
frame=$1 here=$2 out=$3
. "$here/common.sh"
mkdir -p "$out"
"$frame" > "$out/frame_with_table.tex" || exit 1
compile_tex "$out/frame_with_table.tex" "$out"
