#!/usr/bin/env bash
# The exported table's row height and column gap act on that table alone: a
# table of the user's own after Grafolin's code keeps LaTeX's defaults.
# Usage: compile_table_scope.sh GRAFOLIN THIS_DIR OUT_DIR
set -u
grafolin=$1 here=$2 out=$3
. "$here/common.sh"
mkdir -p "$out"
tex=$out/table_scope.tex
"$grafolin" generate Balken --example --set Tabelleexportieren1=1 --output "$tex.code" || exit 1
# The user's own table, and what LaTeX then holds, just before the end.
sed 's/^\\end{document}\r$/\\begin{tabular}{|l|}\\hline eigene Tabelle \\\\ \\hline\\end{tabular}\r\n\\typeout{SCOPE arraystretch=\\arraystretch\\space tabcolsep=\\the\\tabcolsep}\r\n\\end{document}\r/' \
    "$tex.code" > "$tex"
grep -q 'SCOPE' "$tex" || { echo "could not add the user's table"; exit 1; }
compile_tex "$tex" "$out" || exit 1
if ! grep -q 'SCOPE arraystretch=1 tabcolsep=6.0pt' "$out/table_scope.log"; then
    echo "the table settings reach beyond Grafolin's table:"
    grep 'SCOPE' "$out/table_scope.log"
    exit 1
fi
echo "the table settings stay inside Grafolin's table"
