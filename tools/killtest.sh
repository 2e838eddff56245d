#!/usr/bin/env bash
# Kills the game while it saves: tools/killtest.sh [N] (default 1000 kills).
# A headless child climbs a route to the top again and again (every top writes the save file,
# and the settings change on the way) and is killed with SIGKILL at a random moment; the next
# child starts from what the last one left. After every kill:
#   - the save file, when there is one, is whole JSON with its six lists of one length;
#   - it holds the old record or a newer one: the route's attempts never go down;
#   - the settings file, when there is one, is whole JSON.
# A temp file of an interrupted write (*.tmp*) that the next start leaves in place is
# fatal: the start-up sweep removes them (KILLTEST_STRICT_TEMP=0 only counts them).
# Uses build/topout (tools/test.sh builds it). KILLTEST_SEED picks the kill moments.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
kills="${1:-1000}"
if ! [[ "$kills" =~ ^[0-9]+$ ]]; then
    echo "killtest: expected a whole number of kills, got '$kills'" >&2
    exit 2
fi
game="$root/build/topout"
[ -x "$game" ] || { echo "killtest: no $game; build first (tools/test.sh)" >&2; exit 2; }
RANDOM="${KILLTEST_SEED:-1}"

work="$(mktemp -d "${TMPDIR:-/tmp}/topout-killtest.XXXXXX")"
child=""
trap 'if [ -n "$child" ]; then kill -KILL "$child" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
data="$work/data"
mkdir -p "$data"
# A copy of its own, so a rebuild meanwhile does not pull the game from under the test.
cp "$game" "$work/topout"
game="$work/topout"

# Twenty climbs of the first route: its sixteen moves, the success page's retry, again.
timeline="$work/climbs.txt"
moves=(right up w up left d w up w up right a w up w up)
awk -v moves="${moves[*]}" 'BEGIN {
    n = split(moves, m, " "); t = 5
    for (climb = 0; climb < 20; climb++) {
        for (i = 1; i <= n; i++) { printf "%.2f key %s down\n%.2f key %s up\n", t, m[i], t + 0.05, m[i]; t += 0.6 }
        t += 3; printf "%.2f press restartBtn\n", t; t += 5
    }
    printf "%.2f quit\n", t
}' >"$timeline"

check() {
    python3 - "$data" "$1" <<'PY'
import json, os, sys
data, before = sys.argv[1], int(sys.argv[2])
save = os.path.join(data, "saveGameJson.json")
attempts = before
if os.path.exists(save):
    try:
        with open(save, encoding="utf-8") as f:
            record = json.load(f)
    except (ValueError, OSError) as e:
        sys.exit(f"the save file does not parse: {e}")
    keys = ["levels", "stars", "attempts", "bestMoves", "sends", "flashes"]
    if not isinstance(record, dict) or any(not isinstance(record.get(k), list) for k in keys):
        sys.exit(f"the save file lacks a list: {record!r}")
    if len({len(record[k]) for k in keys}) != 1:
        sys.exit(f"the save file's lists differ in length: {record!r}")
    if "right_left_right" in record["levels"]:
        attempts = record["attempts"][record["levels"].index("right_left_right")]
    elif before > 0:
        sys.exit(f"the save file lost the route it held: {record!r}")
    if attempts < before:
        sys.exit(f"the save file went back from {before} attempts to {attempts}")
settings = os.path.join(data, "settings.json")
if os.path.exists(settings):
    try:
        with open(settings, encoding="utf-8") as f:
            json.load(f)
    except (ValueError, OSError) as e:
        sys.exit(f"the settings file does not parse: {e}")
print(attempts)
PY
}

attempts=0
declare -A outlived=() # temp files seen still there after a start that followed them
for ((kill = 1; kill <= kills; kill++)); do
    stale="$(cd "$data" && ls -1 | grep '\.tmp' || true)"
    "$game" --headless --no-draw --no-tutorial --route right_left_right --data-dir "$data" \
        --input "$timeline" --log /dev/null &
    child=$!
    # Anywhere from the start-up to well into the climbs (a run of all twenty takes longer).
    sleep "0.$(printf '%03d' $((RANDOM % 1000)))"
    kill -KILL "$child" 2>/dev/null || true
    wait "$child" 2>/dev/null || true
    child=""
    if ! attempts="$(check "$attempts")"; then
        echo "killtest: after kill $kill: see above; the data folder was:" >&2
        ls -la "$data" >&2
        exit 1
    fi
    for name in $stale; do
        if [ -e "$data/$name" ]; then
            outlived[$name]=1
            if [ "${KILLTEST_STRICT_TEMP:-1}" = 1 ]; then
                echo "killtest: after kill $kill: $name survived the start that followed it" >&2
                exit 1
            fi
        fi
    done
done
left="$(cd "$data" && ls -1 | grep -c '\.tmp' || true)"
echo "killtest: $kills kills, the save always whole and never older; $attempts climbs recorded;" \
    "${#outlived[@]} temp files outlived the start after them, $left left at the end"
