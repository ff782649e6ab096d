#!/usr/bin/env bash
# Installs what is missing, builds Grafolin and starts it; arguments are passed on.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec ./build/release/grafolin "$@"
