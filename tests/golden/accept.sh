#!/usr/bin/env bash
# Takes the output of the last test run over as the new golden files, after
# you have reviewed it: ./tests/golden/accept.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build/test}
cp -v "$build"/tests/golden-actual/*.tex "$here"/
