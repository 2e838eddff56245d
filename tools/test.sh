#!/usr/bin/env bash
# One command from a fresh checkout to a tested build: install what is missing, build, run
# every test, then the browser build and its test when emscripten and chromium are there.
# CMAKE_BUILD_PARALLEL_LEVEL caps the jobs of the build and of the tests.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
"$root/tools/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ -x "$root/build/topout_tests" ]; then
    echo "test: bringing the game, tests and benchmarks up to date ($jobs jobs)"
else
    echo "test: building the game, tests and benchmarks (first time: about 3 minutes with 8 jobs; $jobs jobs here)"
fi
cmake --build "$root/build" -j"$jobs"
echo "test: running the tests"
ctest --test-dir "$root/build" --output-on-failure -j"$jobs"
# The browser build in headless Chromium; skipped with one line where emscripten or chromium is missing.
echo "test: the browser build and its test (first time: about 3 minutes more)"
"$root/tools/web-test.sh"
