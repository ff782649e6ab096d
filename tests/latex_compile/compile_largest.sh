#!/usr/bin/env bash
# The largest tables: what Grafolin writes compiles with TeX Live's default
# memory, and what could not compile is refused beforehand with a German
# message that names the limit.
# Usage: compile_largest.sh GRAFOLIN THIS_DIR OUT_DIR
set -u
grafolin=$1 here=$2 out=$3
. "$here/common.sh"
mkdir -p "$out"
failed=0

# table ROWS SERIES FILE: a data file of that size.
table() {
    awk -v rows="$1" -v series="$2" 'BEGIN {
        printf "-"; for (j = 1; j <= series; j++) printf ";Reihe %d", j; printf "\r\n";
        for (r = 1; r <= rows; r++) {
            printf "Zeile %d", r;
            for (j = 1; j <= series; j++) printf ";%d,5", (r * 37 + j * 11) % 90 + 1;
            printf "\r\n";
        }
    }' > "$3"
}
table 998 9 "$out/max.txt"
table 998 1 "$out/max1.txt"
table 333 1 "$out/pie.txt"
table 110 3 "$out/bars.txt"
table 750 9 "$out/points.txt"

# The largest table the window takes, for every chart kind: refused, as it
# cannot compile.
for chart in Kuchen Balken Balken2 Balken3 Punkt; do
    data=$out/max.txt
    [ $chart = Kuchen ] && data=$out/max1.txt
    if "$grafolin" generate $chart --data "$data" --set Tabelleexportieren1=1 \
        --output "$out/refused_$chart.tex" 2> "$out/refused_$chart.err"; then
        echo "$chart on 998 rows was written, but cannot compile"; failed=1
    elif ! grep -q "zu groß für LaTeX" "$out/refused_$chart.err"; then
        echo "$chart on 998 rows failed without naming the limit:"; cat "$out/refused_$chart.err"
        failed=1
    fi
done

# The largest that is written compiles, each with the whole table exported.
while read -r name chart data rest; do
    # shellcheck disable=SC2086
    if ! "$grafolin" generate $chart --data "$out/$data" --set Tabelleexportieren1=1 $rest \
        --output "$out/$name.tex"; then
        echo "generate refused $name"; failed=1; continue
    fi
    compile_tex "$out/$name.tex" "$out" || failed=1
done <<'CASES'
largest_pie Kuchen pie.txt
largest_bars Balken bars.txt
largest_stacked Balken2 bars.txt
largest_interval Balken3 bars.txt
largest_points Punkt points.txt --set abstand=0,5 --set wertepunkt=0
CASES
exit $failed
