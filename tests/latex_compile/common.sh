#!/usr/bin/env bash
# Compiles LaTeX the way Grafolin's tests do: in a private temporary folder,
# without shell escape, reading and writing only there, with a time limit;
# latex twice (labels are read back), then dvips. Any error fails.

# compile_tex TEX_FILE OUT_DIR [png]
# A fragment (no \documentclass) is wrapped in a document with the same
# packages and colours, as a user's own preamble would provide them.
compile_tex() {
    local tex=$1 out=$2 png=${3:-}
    local name work
    name=$(basename "$tex" .tex)
    work=$(mktemp -d)
    if grep -q '\\documentclass' "$tex"; then
        cp "$tex" "$work/doc.tex"
    else
        {
            printf '\\documentclass[10pt,oneside,a4paper]{scrartcl}\r\n'
            printf '\\usepackage{ngerman}\r\n\\usepackage{pst-all,pst-grad,graphicx}\r\n'
            printf '\\usepackage{float}\r\n\\usepackage[latin1]{inputenc}\r\n'
            for c in "f1}{rgb}{1,0,0" "f2}{rgb}{0,1,0" "f3}{rgb}{0,0,1" "f4}{rgb}{1,1,0" \
                     "f5}{rgb}{1,0.5,0.7" "f6}{rgb}{0.7,0.7,0.3" "f7}{rgb}{1,0.6,0.6" \
                     "f8}{rgb}{0,1,0.3" "f9}{rgb}{0,0.5,1" "f10}{rgb}{1,1,0.5"; do
                printf '\\definecolor{%s}\r\n' "$c"
            done
            printf '\\begin{document}\r\n\\input{fragment}\r\n\\end{document}\r\n'
        } > "$work/doc.tex"
        cp "$tex" "$work/fragment.tex"
    fi
    local ok=0
    (
        cd "$work" || exit 1
        export openin_any=p openout_any=p
        for pass in 1 2; do
            timeout 120 latex -no-shell-escape -interaction=nonstopmode -halt-on-error doc.tex \
                > latex.out 2>&1 || { echo "latex failed on $name (pass $pass):"; \
                grep -A5 '^!' doc.log | head -20; exit 1; }
        done
        timeout 120 dvips -q doc.dvi -o doc.ps > dvips.out 2>&1 || {
            echo "dvips failed on $name:"; cat dvips.out; exit 1; }
        if [ -n "$png" ]; then
            timeout 120 ps2pdf -dALLOWPSTRANSPARENCY doc.ps doc.pdf && \
                timeout 120 pdftoppm -png -r 60 -f 1 -l 1 -singlefile doc.pdf "$out/$name" || {
                echo "rendering failed on $name"; exit 1; }
        fi
    ) || ok=1
    mkdir -p "$out"
    cp "$work/doc.log" "$out/$name.log" 2>/dev/null
    rm -rf "$work"
    return $ok
}
