#!/usr/bin/env bash
# The game in the browser with one command: installs what is missing (emscripten, node), builds
# the page into build-web/site (release, optimised for size), prints the download size and serves
# it on http://127.0.0.1:8080/ (TOPOUT_WEB_PORT picks another port). --build-only stops after
# the build; --host ADDR serves on that address instead, e.g. the machine's address on the local
# network so a phone can open the page. CMAKE_BUILD_PARALLEL_LEVEL caps the build's jobs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
serve=1
host=127.0.0.1
while [ $# -gt 0 ]; do
    case "$1" in
    --build-only) serve=0 ;;
    --host)
        if [ $# -lt 2 ] || [ -z "$2" ]; then
            echo "web: --host needs an address, e.g. --host 192.168.1.20" >&2
            exit 2
        fi
        host="$2"
        shift
        ;;
    *)
        echo "web: unknown argument '$1' (expected --build-only or --host ADDR)" >&2
        exit 2
        ;;
    esac
    shift
done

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
echo "web: building the page (first time: about 3 minutes)"
cmake --build "$root/build-web" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-4}"

site="$root/build-web/site"
total=0
whole=0
for file in topout.wasm topout.js topout.data; do
    size=$(gzip -9c "$site/$file" | wc -c)
    bytes=$(stat -c %s "$site/$file")
    total=$((total + size))
    whole=$((whole + bytes))
    echo "web: $file $bytes bytes, $size compressed"
done
echo "web: download $total bytes compressed (gzip -9), what a server that compresses sends;"
echo "web: the server below does not compress, so a visit to it transfers all $whole bytes"

if [ "$serve" = 1 ]; then
    port="${TOPOUT_WEB_PORT:-8080}"
    echo "web: serving http://$host:$port/ (Ctrl-C stops)"
    echo "web: offline play and adding to the home screen need https or localhost; over plain http"
    echo "web: from another machine (a phone on --host) the page plays, but only while it is served"
    cd "$site" && exec python3 -m http.server "$port" --bind "$host"
fi
