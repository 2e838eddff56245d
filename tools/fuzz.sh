#!/usr/bin/env bash
# Fuzzes the files the game reads: tools/fuzz.sh [TARGET] [SECONDS]
#   TARGET   catalogue, route, holdmapping, tuning, save, settings, timeline, replay, editor
#            (the editor's import of route files, seeded from the route files), tutorial, demo,
#            sharecode (the codes players share routes by), or all (the default)
#   SECONDS  how long each target runs (default 30)
# Builds the targets with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer in
# build-fuzz/, starts each from its seed files in fuzz/corpus/TARGET/ plus what earlier runs
# found (build-fuzz/corpus/TARGET/), and keeps an input that breaks a target in
# build-fuzz/findings/TARGET/. Exits 1 when any target broke.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
all=(catalogue route holdmapping tuning save settings timeline replay editor tutorial demo sharecode)
target="${1:-all}"
seconds="${2:-30}"
if [ "$target" = all ]; then
    targets=("${all[@]}")
elif [[ " ${all[*]} " == *" $target "* ]]; then
    targets=("$target")
else
    echo "fuzz: unknown target '$target'; one of: ${all[*]} all" >&2
    exit 2
fi
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
    echo "fuzz: expected a whole number of seconds, got '$seconds'" >&2
    exit 2
fi

build="$root/build-fuzz"
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOPOUT_FUZZ=ON \
    -DTOPOUT_TESTS=OFF -DTOPOUT_BENCH=OFF >/dev/null
cmake --build "$build" -j"${JOBS:-4}" --target fuzz_targets

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
broken=()
for t in "${targets[@]}"; do
    # The editor opens route files: it starts from their seeds.
    seeds="$t"
    [ "$t" = editor ] && seeds=route
    mkdir -p "$build/corpus/$t" "$build/findings/$t"
    log="$build/findings/$t/last-run.log"
    if "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
        -print_final_stats=1 -artifact_prefix="$build/findings/$t/" \
        "$build/corpus/$t" "$root/fuzz/corpus/$seeds" >"$log" 2>&1; then
        runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')"
        echo "fuzz $t: clean, $runs runs in ${seconds} s"
    else
        echo "fuzz $t: BROKEN, see $log; the input is in $build/findings/$t/"
        grep -m3 -E 'ERROR|runtime error|fuzz:' "$log" || true
        broken+=("$t")
    fi
done
[ ${#broken[@]} -eq 0 ] || { echo "fuzz: broken: ${broken[*]}"; exit 1; }
