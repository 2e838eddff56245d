#!/usr/bin/env bash
# One command from a fresh checkout to the game: install what is missing, build, play.
# Only the game is built here, so the window opens as soon as it can; tools/test.sh builds
# the tests and benchmarks too. CMAKE_BUILD_PARALLEL_LEVEL caps the build's jobs.
# Arguments go to the game, e.g. tools/play.sh --device handheld
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
"$root/tools/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ -x "$root/build/topout" ]; then
    echo "play: bringing the game up to date ($jobs jobs)"
else
    echo "play: building the game (first time: about 90 s with 8 jobs; $jobs jobs here)"
fi
cmake --build "$root/build" --target topout -j"$jobs"
exec "$root/build/topout" "$@"
