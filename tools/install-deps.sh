#!/usr/bin/env bash
# Installs the Debian packages Grafolin needs to build, run and test.
# Only what is missing is installed; needs root (or sudo) for apt-get.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-tools-dev libgl-dev qt6-qpa-plugins qt6-translations-l10n
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    clang-format
    texlive-latex-recommended texlive-latex-extra texlive-pstricks
    texlive-science texlive-lang-german ghostscript poppler-utils
    texlive-pictures texlive-luatex texlive-xetex
    xvfb xauth x11-utils fonts-dejavu-core
)

# For long fuzzing runs by hand (the `fuzz` preset): ./tools/install-deps.sh --fuzz
if [ "${1:-}" = --fuzz ]; then
    packages+=(clang-14 libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" != 0 ]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
