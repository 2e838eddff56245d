#!/usr/bin/env bash
# Installs the Debian packages Topout builds with, when any is missing. Safe to run again.
set -euo pipefail

packages=(cmake ninja-build g++ clang libsdl2-dev libstb-dev nlohmann-json3-dev libcli11-dev
          libgtest-dev libbenchmark-dev fonts-dejavu-core pkg-config dpkg-dev
          libclang-rt-14-dev python3)  # libFuzzer for tools/fuzz.sh; python3 for tools/killtest.sh

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "setup: installing ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
