#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test
# through ctest; then builds the suite with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs it again, all but the TeX compilations.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake --preset test
cmake --build --preset test
ctest --preset test "$@"
cmake --preset asan
cmake --build --preset asan
ctest --preset asan "$@"
