#!/usr/bin/env bash
# Every chart kind in its main option combinations: `grafolin generate`
# writes the code, TeX Live compiles it. A few are rendered to PNG in the
# output folder so that a person can look.
# Usage: compile_charts.sh GRAFOLIN THIS_DIR OUT_DIR
set -u
grafolin=$1 here=$2 out=$3
. "$here/common.sh"
mkdir -p "$out"
data=$here/../golden/data
failed=0
count=0

# name | png? | arguments of grafolin generate (tab separated after the first two fields)
while IFS=$'\t' read -r -a fields; do
    [ ${#fields[@]} -eq 0 ] && continue
    case "${fields[0]}" in '#'*|'') continue ;; esac
    name=${fields[0]} png=${fields[1]}
    args=("${fields[@]:2}")
    if ! (cd "$data" && "$grafolin" generate "${args[@]}" --output "$out/$name.tex"); then
        echo "generate failed for $name"; failed=1; continue
    fi
    if [ "$png" = png ]; then
        compile_tex "$out/$name.tex" "$out" png || failed=1
    else
        compile_tex "$out/$name.tex" "$out" || failed=1
    fi
    count=$((count + 1))
done < "$here/chart_cases.tsv"
echo "compiled $count documents"
exit $failed
