#!/usr/bin/env bash
# Runs every golden case through the real `grafolin generate` and compares
# its output with the golden file. Usage: run_command.sh GRAFOLIN GOLDEN_DIR OUT_DIR
set -u
grafolin=$1 golden=$2 out=$3
mkdir -p "$out"
failed=0
while IFS=$'\t' read -r -a fields; do
    [ ${#fields[@]} -eq 0 ] && continue
    case "${fields[0]}" in '#'*|'') continue ;; esac
    file=${fields[0]}
    args=("${fields[@]:1}")
    (cd "$golden/data" && "$grafolin" generate "${args[@]}" --output "$out/$file") || {
        echo "FAILED to generate $file"; failed=1; continue; }
    if ! cmp -s "$golden/$file" "$out/$file"; then
        echo "MISMATCH $file"
        diff -u "$golden/$file" "$out/$file" | head -40
        failed=1
    fi
done < "$golden/cases.tsv"
exit $failed
