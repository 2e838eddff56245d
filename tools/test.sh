#!/usr/bin/env bash
# One command from a fresh checkout to a tested build: install what is missing, build, run
# every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)"
# The browser build in headless Chromium; skipped with one line where emscripten or chromium is missing.
"$root/tools/web-test.sh"
