#!/usr/bin/env bash
# One command from a fresh checkout to the game: install what is missing, build, play.
# Only the game is built here, so the window opens as soon as it can; tools/test.sh builds
# the tests and benchmarks too.
# Arguments go to the game, e.g. tools/play.sh --device handheld
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" --target topout
exec "$root/build/topout" "$@"
