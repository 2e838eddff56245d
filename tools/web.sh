#!/usr/bin/env bash
# The game in the browser with one command: installs what is missing (emscripten, node), builds
# the page into build-web/site (release, optimised for size), prints the download size and serves
# it on http://127.0.0.1:8080/ (TOPOUT_WEB_PORT picks another port). --build-only stops after
# the build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
serve=1
if [ "${1:-}" = "--build-only" ]; then serve=0; fi

packages=(emscripten node-acorn cmake ninja-build python3 fonttools libstb-dev nlohmann-json3-dev fonts-dejavu-core)
command -v node >/dev/null 2>&1 || packages+=(nodejs)
missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "web: installing ${missing[*]}"
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update
    "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Debian's emscripten finds its JavaScript tools (acorn) among Debian's node modules.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
emcmake cmake -S "$root" -B "$root/build-web" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
cmake --build "$root/build-web" -j4

site="$root/build-web/site"
total=0
for file in topout.wasm topout.js topout.data; do
    size=$(gzip -9c "$site/$file" | wc -c)
    total=$((total + size))
    echo "web: $file $(stat -c %s "$site/$file") bytes, $size compressed"
done
echo "web: download $total bytes compressed (gzip -9)"

if [ "$serve" = 1 ]; then
    port="${TOPOUT_WEB_PORT:-8080}"
    echo "web: serving http://127.0.0.1:$port/ (Ctrl-C stops)"
    cd "$site" && exec python3 -m http.server "$port" --bind 127.0.0.1
fi
