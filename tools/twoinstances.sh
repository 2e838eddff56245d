#!/usr/bin/env bash
# Two games on one data folder: tools/twoinstances.sh [RUNS] (default 20).
# Each run starts two headless games at once on a fresh data folder; each tops a route of its
# own (right_left_right and count_your_steps, --no-tutorial) and quits. Both saves land on the
# same file. A run passes when the file at the end holds both tops (sent, with their best
# moves) and is whole. Exits 1 when any run lost a top. Uses build/topout.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-20}"
if ! [[ "$runs" =~ ^[0-9]+$ ]] || [ "$runs" -eq 0 ]; then
    echo "twoinstances: expected a whole number of runs, got '$runs'" >&2
    exit 2
fi
game="$root/build/topout"
[ -x "$game" ] || { echo "twoinstances: no $game; build first" >&2; exit 2; }

work="$(mktemp -d "${TMPDIR:-/tmp}/topout-two.XXXXXX")"
pids=()
trap 'for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
cp "$game" "$work/topout"
game="$work/topout"

# The fewest moves of each route as keys: the arrows move the hands, W A S D the feet.
timeline() {
    awk -v moves="$1" 'BEGIN {
        n = split(moves, m, " "); t = 4.5
        for (i = 1; i <= n; i++) { printf "%.2f key %s down\n%.2f key %s up\n", t, m[i], t + 0.05, m[i]; t += 0.6 }
        printf "%.2f quit\n", t + 3
    }'
}
timeline "right up w up d left w up w up right a w up w up" >"$work/a.txt"
timeline "right up w up d w up w up w up left w up w up w up" >"$work/b.txt"

lost=0
for run in $(seq 1 "$runs"); do
    data="$work/data$run"
    mkdir -p "$data"
    pids=()
    "$game" --headless --no-draw --no-tutorial --data-dir "$data" --route right_left_right \
        --input "$work/a.txt" --log "$work/a$run.log" &
    pids+=($!)
    "$game" --headless --no-draw --no-tutorial --data-dir "$data" --route count_your_steps \
        --input "$work/b.txt" --log "$work/b$run.log" &
    pids+=($!)
    for p in "${pids[@]}"; do wait "$p" || { echo "twoinstances: run $run: a game failed" >&2; lost=$((lost + 1)); }; done
    pids=()
    if ! python3 - "$data/saveGameJson.json" <<'PY'
import json, sys
with open(sys.argv[1], encoding="utf-8") as f:
    save = json.load(f)
routes = dict(zip(save["levels"], zip(save["sends"], save["bestMoves"])))
for route, best in (("right_left_right", 16), ("count_your_steps", 18)):
    sent, moves = routes.get(route, (False, 99999))
    if not sent or moves != best:
        sys.exit(f"{route}: sent {sent}, best {moves}: the top is lost in {save!r}")
PY
    then
        echo "twoinstances: run $run lost a top" >&2
        lost=$((lost + 1))
    fi
done
kept=$((runs - lost))
echo "twoinstances: every top kept in $kept of $runs runs"
[ "$lost" -eq 0 ]
