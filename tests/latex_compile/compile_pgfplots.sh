#!/usr/bin/env bash
# The pgfplots output compiles with pdfLaTeX and LuaLaTeX (and XeLaTeX for a
# few), every chart kind in its main options, without shell escape and
# halting on the first error. A few are rendered to PNG in the output folder.
# Usage: compile_pgfplots.sh GRAFOLIN THIS_DIR OUT_DIR
set -u
grafolin=$1 here=$2 out=$3
data=$here/../golden/data
mkdir -p "$out"
failed=0 count=0

# compile ENGINE NAME [png]: NAME.tex in OUT_DIR, in a private folder.
compile() {
    local engine=$1 name=$2 png=${3:-} work
    work=$(mktemp -d)
    cp "$out/$name.tex" "$work/doc.tex"
    if ! grep -q '\\documentclass' "$work/doc.tex"; then
        # A fragment: the preamble its first comment lines ask for.
        mv "$work/doc.tex" "$work/fragment.tex"
        printf '%s\n' '\documentclass{scrartcl}' '\usepackage[latin1]{inputenc}' \
            '\usepackage{float}' '\usepackage{pgfplots}' '\pgfplotsset{compat=1.18}' \
            '\usetikzlibrary{patterns}' > "$work/doc.tex"
        grep '^% \\definecolor' "$work/fragment.tex" | sed 's/^% //' >> "$work/doc.tex"
        printf '%s\n' '\begin{document}' '\input{fragment}' '\end{document}' >> "$work/doc.tex"
    fi
    if (cd "$work" && openin_any=p openout_any=p timeout 180 "$engine" -no-shell-escape \
            -interaction=nonstopmode -halt-on-error doc.tex > run.out 2>&1); then
        if [ -n "$png" ]; then
            pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$work/doc.pdf" "$out/$name-$engine"
        fi
        cp "$work/doc.pdf" "$out/$name-$engine.pdf"
    else
        echo "$engine failed on $name:"; grep -A6 '^!' "$work/doc.log" | head -12
        failed=1
    fi
    cp "$work/doc.log" "$out/$name-$engine.log" 2>/dev/null
    rm -rf "$work"
    count=$((count + 1))
}

# name | png? | engines | arguments (tab separated)
while IFS=$'\t' read -r -a fields; do
    [ ${#fields[@]} -eq 0 ] && continue
    case "${fields[0]}" in '#'*|'') continue ;; esac
    name=${fields[0]} png=${fields[1]} engines=${fields[2]}
    args=("${fields[@]:3}")
    for engine in ${engines//,/ }; do
        extra=()
        # LuaLaTeX and XeLaTeX read UTF-8.
        [ "$engine" != pdflatex ] && extra=(--set zeichensatz=UTF-8)
        if ! (cd "$data" && "$grafolin" generate "${args[@]}" --set ausgabe=pgfplots "${extra[@]}" \
                --output "$out/$name-$engine-src.tex"); then
            echo "generate failed for $name"; failed=1; continue
        fi
        mv "$out/$name-$engine-src.tex" "$out/$name.tex"
        [ "$png" = png ] && compile "$engine" "$name" png || compile "$engine" "$name"
    done
done < "$here/pgfplots_cases.tsv"
# What the reader sees: tick labels with decimal commas, percent up to 100.
pdftotext "$out/bars_small-pdflatex.pdf" - | grep -q '^0,1$' ||
    { echo "no tick label 0,1 in bars_small"; failed=1; }
pdftotext "$out/stacked_percent-pdflatex.pdf" - | grep -q '100 %' ||
    { echo "the percent axis does not end at 100 %"; failed=1; }
for series in Dovud Rovero Dadavuv; do
    pdftotext "$out/bars-pdflatex.pdf" - | grep -q "$series" ||
        { echo "the legend does not name $series"; failed=1; }
done
echo "compiled $count documents"
exit $failed
