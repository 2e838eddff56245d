#!/usr/bin/env python3
"""Builds the packaged routes that are drawn below, with the route command line.

    tools/make_routes.py [--topout build/topout] [--only ID,ID]

Every route drawn here is solved (`topout route solve`, with jumps where its area has them),
graded from its optimum, the pace its hold timers ask for and what its locks and jumps change,
given star goals from the optimum, and read into a scratch project with `topout route import`.
The finished files go to assets/routes/, the catalogue to assets/metadataFile.json (areas, route
order) and the table of every route to docs/routes.md. Routes that are listed by id only
(the lesson routes and the first routes of each area) keep their files; the ones not taught by
the lessons are regraded the same way. Finally `topout route check` proves the whole folder.

A drawing lists the rows from the top of the wall down, one token per cell, separated by
blanks: . bare wall, t tiny, s small, m medium, l large, S save, T top, A start. Any of
< ^ > v after a hold locks that side of it: < forbids arriving from the left, ^ from above,
> from the right, v from below.
"""

import argparse
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")

CODES = {".": 0, "t": 1, "s": 2, "m": 3, "l": 4, "S": 5, "T": 6, "A": 7}
SIDES = "<^>v"  # left, up, right, down: the order of a lock string

# Areas in the order of the location page, with the stars that open them.
AREAS = [
    ("Alpine", "Alpine", 0),
    ("AutumnLake", "Autumn Lake", 6),
    ("IslandSpikes", "Island Spikes", 14),
    ("SeaCliff", "Sea Cliff", 30),
    ("DesertTower", "Desert Tower", 48),
]
JUMP_AREAS = {"IslandSpikes", "SeaCliff", "DesertTower"}
# What each area brings in, for the table.
AREA_LESSONS = {
    "Alpine": "moves and stances, then save holds",
    "AutumnLake": "hold timers from eight seconds down to three, then locks from each side",
    "IslandSpikes": "jumps, two cells up or across; they stay open from here on",
    "SeaCliff": "jumps meet locks and tiny holds; longer climbs",
    "DesertTower": "long climbs with several saves, everything together",
}

# Routes whose hold grids are not drawn here; the lesson routes keep their grade too.
KEPT = {
    "right_left_right": "the hands and the feet, one move at a time (lesson)",
    "count_your_steps": "fewer moves, more stars (lesson)",
    "gravity_is_real": "a first hold timer, and the save hold a fall comes back to",
    "alpine_arete": "a long climb past locked holds",
    "maple_crack": "holds locked from below: arrive from the side",
    "lakeside_lock": "locked holds in a ladder of medium holds",
    "red_leaf_traverse": "a long traverse past holds locked from the left",
    "like_a_frog": "the first jump (lesson)",
    "flight_school": "jumps over bare wall (lesson)",
    "spike_tower": "a tall tower of jumps, locks and tiny holds",
}
LESSONS = {"right_left_right", "count_your_steps", "like_a_frog", "flight_school"}


def R(route_id, name, area, colour, teaches, rows, slack=0):
    return {"id": route_id, "name": name, "area": area, "colour": colour, "teaches": teaches,
            "rows": rows, "slack": slack}


def K(route_id):
    return {"id": route_id, "kept": True}


# Pieces of wall for the longer routes, seven cells wide. Each is entered from below at the
# middle column and left at the middle column of its top row; stack() piles them up, the top
# first, like the drawings.
def stack(*pieces):
    return [row for piece in pieces for row in piece]


def top(kind="m"):
    return [". . . T . . .", f". . . {kind} . . ."]


def start():
    return [". . . A . . .", ". . . l . . ."]


def column(kind, rows):
    return [f". . . {kind} . . ."] * rows


def save():
    return [". . . S . . ."]


def zigzag(kind, lock, pairs, side="s"):
    """Around a gap in the middle, `pairs` times: the middle hold of each ledge is locked on
    `lock` (a side or ""), the side columns are `kind` on the left and `side` on the right."""
    ledge = f". . {kind} {kind}{lock} {side} . ."
    gap = f". . {kind} . {side} . ."
    return [ledge, gap] * pairs + [f". . {kind} {kind} {side} . ."]


def cross(kind, lock, rows):
    """Two columns whose holds are locked on `lock` in turn: every row is reached from the side."""
    a, b = f"{kind}{lock}", kind
    return [f". . . {a if i % 2 else b} {b if i % 2 else a} . ." for i in range(rows)]


def weave(kind, rows):
    """Two columns: in every row a tiny hold and a `kind` hold locked from below, changing sides
    row by row. The hands come up onto the tiny hold and step across onto the locked one, and
    no jump lands on either."""
    rows_up = [f". . . t {kind}v . ." if i % 2 == 0 else f". . . {kind}v t . ." for i in range(rows)]
    return rows_up[::-1]


def gap(kind):
    """A hold over a bare row: only a jump reaches it."""
    return [f". . . {kind} . . .", ". . . . . . ."]


def detour(kind, far="m"):
    """Out to the right on ledges and back: the middle column is bare for two rows, the far
    column is `far`."""
    ledge = f". . . {kind} {kind} {far} ."
    return [ledge, ledge, f". . . . . {far} .", f". . . . . {far} .", ledge, ledge]


# The curve: each area's routes in the order of its route list.
ROUTES = [
    # ---- Alpine: moves and stances, save holds ----
    K("right_left_right"),
    K("count_your_steps"),
    R("side_step", "Side Step", "Alpine", 4, "a staircase: at every turn the feet step beside the hands", [
        ". . . . . T .",
        ". . . . l l .",
        ". . . l l . .",
        ". . l l . . .",
        ". l l . . . .",
        ". l l . . . .",
        ". . l l . . .",
        ". . . l l . .",
        ". . . . l l .",
        ". . . l l . .",
        ". . . A . . .",
        ". . . l . . .",
    ]),
    R("two_ways", "Two Ways", "Alpine", 5, "two ways up: count the moves and take the shorter", [
        ". . . T . . .",
        ". . . l . . .",
        ". l l l l . .",
        ". l . . l . .",
        ". l . . l . .",
        ". l . . l . .",
        ". l . . l . .",
        ". l l l l . .",
        ". . . l . . .",
        ". . . A . . .",
        ". . . l . . .",
    ]),
    K("gravity_is_real"),
    R("base_camp", "Base Camp", "Alpine", 0, "a save hold halfway: a fall above it comes back there", [
        ". . . T . . .",
        ". . . s . . .",
        ". . s s . . .",
        ". . s . . . .",
        ". . s s . . .",
        ". . . s . . .",
        ". . . S . . .",
        ". . . l l . .",
        ". . . . l . .",
        ". . . l l . .",
        ". . . l . . .",
        ". . . l l . .",
        ". . . . A . .",
        ". . . . l . .",
    ]),
    R("snow_bridge", "Snow Bridge", "Alpine", 1, "a long line of steps and turns with two saves on the way", [
        ". . . . . T .",
        ". . . . . m .",
        ". . . . m m .",
        ". . . m m . .",
        ". . . m . . .",
        ". . . m . . .",
        ". . . S . . .",
        ". . s s . . .",
        ". s s . . . .",
        ". s . . . . .",
        ". s s . . . .",
        ". . s s . . .",
        ". . . S . . .",
        ". . . l l . .",
        ". . . . l l .",
        ". . . . l l .",
        ". . . l l . .",
        ". . . A . . .",
        ". . . l . . .",
    ], slack=1),
    K("alpine_arete"),

    # ---- Autumn Lake: hold timers of falling length, locks from each side ----
    R("slow_leaves", "Slow Leaves", "AutumnLake", 4, "medium holds: eight seconds each, plenty of time", [
        ". . . T . . .",
        ". . . m . . .",
        ". . m m . . .",
        ". . m . . . .",
        ". . m m . . .",
        ". . . m . . .",
        ". . . m m . .",
        ". . . . m . .",
        ". . . m m . .",
        ". . . A . . .",
        ". . . l . . .",
    ]),
    R("quick_leaves", "Quick Leaves", "AutumnLake", 2, "small holds: five seconds, keep moving", [
        ". . . T . . .",
        ". . . s . . .",
        ". . s s . . .",
        ". . s . . . .",
        ". . s s . . .",
        ". . . s . . .",
        ". . . S . . .",
        ". . . s s . .",
        ". . . . s . .",
        ". . . s s . .",
        ". . . A . . .",
        ". . . l . . .",
    ]),
    K("maple_crack"),
    R("short_fuse", "Short Fuse", "AutumnLake", 1, "tiny holds: three seconds, rest on the large ones", [
        ". . . T . . .",
        ". . . t . . .",
        ". . . t . . .",
        ". . . l . . .",
        ". . . t . . .",
        ". . . t . . .",
        ". . . S . . .",
        ". . . t . . .",
        ". . . t . . .",
        ". . . l . . .",
        ". . . t . . .",
        ". . . A . . .",
        ". . . l . . .",
    ]),
    R("right_bank", "Right Bank", "AutumnLake", 3, "holds locked from the right: the way round comes at them from the left", [
        "T . . . . . .",
        "m . . . . . .",
        "m m m> m m> m .",
        "m m m m m m .",
        ". m> m m> m m m",
        ". . . . m m m",
        ". . . . . m .",
        ". . . . . m .",
        ". . . . . A .",
        ". . . . . l .",
    ]),
    K("lakeside_lock"),
    R("lid_lock", "Lid Lock", "AutumnLake", 5, "a hold locked from above: the short way down is shut, climb down the long way", [
        ". . . . . . T",
        ". . . . . . m",
        ". . . . . . m",
        "m m m m m . m",
        "m m m m m . m",
        "m . m . m^ . m",
        "m . m . m m m",
        "m . m . m m m",
        "m . m . . . m",
        "m . m m m m m",
        "m . m m m m m",
        "A . . . . . .",
        "l . . . . . .",
    ]),
    K("red_leaf_traverse"),

    # ---- Island Spikes: jumps ----
    K("like_a_frog"),
    K("flight_school"),
    R("hop_scotch", "Hop Scotch", "IslandSpikes", 4, "straight up: jump two rows where the wall is bare", [
        ". . . T . . .",
        ". . . l . . .",
        ". . . . . . .",
        ". . . l . . .",
        ". . . l . . .",
        ". . . . . . .",
        ". . . l . . .",
        ". . . l . . .",
        ". . . . . . .",
        ". . . l . . .",
        ". . . A . . .",
        ". . . l . . .",
    ]),
    R("side_hop", "Side Hop", "IslandSpikes", 5, "jumps to the side, two columns over", [
        ". . . . . T .",
        ". . . . . l .",
        ". . . . . l .",
        ". . . l . l .",
        ". . . l . . .",
        ". . . l . . .",
        ". l . l . . .",
        ". l . . . . .",
        ". l . . . . .",
        ". l . l . . .",
        ". . . A . . .",
        ". . . l . . .",
    ]),
    R("jump_clock", "Jump Clock", "IslandSpikes", 2, "small holds between the jumps: every landing takes a second off", [
        ". . . . . T .",
        ". . . . . s .",
        ". . . . . . .",
        ". . . . . s .",
        ". . . s s s .",
        ". . . s s s .",
        ". . . . . . .",
        ". . . s . . .",
        ". . . . . . .",
        ". . . s . . .",
        ". . . l . . .",
        ". . . l . . .",
        ". . . A . . .",
        ". . . l . . .",
    ]),
    R("tiny_trap", "Tiny Trap", "IslandSpikes", 1, "a jump onto a tiny hold falls: jump to the bigger ones", [
        ". . . T . . .",
        ". . . m . . .",
        ". . . . . . .",
        ". . . m . . .",
        ". . . t . t .",
        ". . . t . . .",
        ". . . m . m .",
        ". . . . . m .",
        ". . . . . m .",
        ". . . t . m .",
        ". . . . . m .",
        ". . . A . m .",
        ". . . l . . .",
    ]),
    R("reef_runner", "Reef Runner", "IslandSpikes", 3, "jumps up and across, with a save on the way", [
        ". . . . . T .",
        ". . . . . m .",
        ". . . . . . .",
        ". . . m . m .",
        ". . . m . . .",
        ". . . . . . .",
        ". . . S . . .",
        ". m . l . . .",
        ". m . . . . .",
        ". . . . . . .",
        ". m . . . . .",
        ". l . l . . .",
        ". . . A . . .",
        ". . . l . . .",
    ]),
    K("spike_tower"),

    # ---- Sea Cliff: locks, timers and jumps together ----
    R("low_tide", "Low Tide", "SeaCliff", 4, "jumps onto small holds: move on before their time runs out", stack(
        top("s"), gap("s"), column("s", 2), gap("s"), column("s", 1), gap("m"), column("l", 1), start())),
    R("salt_spray", "Salt Spray", "SeaCliff", 1, "a hold locked from below cannot be jumped onto from below either", [
        ". . . T . . .",
        ". . . m . . .",
        ". . . . . . .",
        ". . . m . m .",
        ". . . . . m .",
        ". . . m . m .",
        ". . . mv . m .",
        ". . . . . m .",
        ". . . m m m .",
        ". . . m . . .",
        ". . . A . . .",
        ". . . l . . .",
    ]),
    R("gull_ledge", "Gull Ledge", "SeaCliff", 2, "ledges across the cliff, with jumps over the gaps between them", [
        ". . . . . . T",
        ". . . . . . m",
        ". . . . m . m",
        ". . . . m . m",
        "m m . m m . .",
        "m m . m m . .",
        "m . . . . . .",
        "m . . . . . .",
        "m m . m m . .",
        ". . . m m . .",
        ". . . A . . .",
        ". . . l . . .",
    ]),
    R("barnacle_lock", "Barnacle Lock", "SeaCliff", 3, "tiny holds beside holds locked from below: no jump lands on either",
      stack(top(), weave("m", 6), column("l", 1), start())),
    R("tide_clock", "Tide Clock", "SeaCliff", 5, "tiny holds between the jumps: walk onto them, never jump", stack(
        top(), gap("m"), column("t", 2), column("m", 1), gap("m"), column("t", 2), column("m", 1), start())),
    R("storm_petrel", "Storm Petrel", "SeaCliff", 1, "a tower of jumps where tiny holds and locks break the rhythm", stack(
        top(), gap("m"), weave("m", 4), gap("m"), column("t", 3), column("m", 1), gap("m"), column("l", 1), start()),
      slack=1),
    R("wave_break", "Wave Break", "SeaCliff", 0, "a long climb of every piece so far, with two saves", stack(
        top(), weave("s", 4), save(), detour("m", far="t"), column("t", 2), save(), weave("m", 4), gap("m"),
        column("l", 1), start()), slack=1),
    R("dawn_patrol", "Dawn Patrol", "SeaCliff", 2, "locks, tiny holds and jumps on one long line, three saves", stack(
        top(), column("t", 3), save(), weave("m", 6), save(), detour("s", far="t"), weave("s", 4), save(), gap("m"),
        column("t", 2), column("l", 1), start()), slack=2),

    # ---- Desert Tower: long routes with several saves ----
    R("mirage", "Mirage", "DesertTower", 5, "tiny holds up the middle, where no jump lands: jump up the sides instead", stack(
        top(), save(), [". m m t m m .", ". m m t m m ."], [". m . t . m ."] * 4, [". m m t m m .", ". m m t m m ."],
        save(), [". m m t m m .", ". m m t m m ."], [". m . t . m ."] * 4, [". m m t m m .", ". m m t m m ."],
        column("l", 1), start()), slack=1),
    R("scorpion", "Scorpion", "DesertTower", 0, "out along the ledges and back, jumping the gaps", [
        ". . . T . . . . .",
        ". . . m . . . . .",
        ". . . m m . m m .",
        ". . . m m . m m .",
        ". . . . . . . m .",
        ". . . . . . . m .",
        ". . . . . . . S .",
        ". . . . . . . m .",
        ". m m . s s . m .",
        ". m m . s s . m .",
        ". m . . . . . . .",
        ". m . . . . . . .",
        ". m m . m m . . .",
        ". . . . m m . . .",
        ". . . . m . . . .",
        ". . . . A . . . .",
        ". . . . l . . . .",
    ]),
    R("dune_lock", "Dune Lock", "DesertTower", 2, "locks from the right, from below and from the left in one climb", stack(
        top(), zigzag("m", ">", 2), save(), weave("m", 4), save(), zigzag("m", "<", 2), save(),
        detour("m"), column("l", 1), start()), slack=1),
    R("sand_step", "Sand Step", "DesertTower", 4, "a long climb of tiny holds and ledges, a save every few rows", stack(
        top(), column("t", 2), save(), detour("s", far="t"), column("t", 3), save(), detour("s", far="t"),
        column("t", 3), save(), detour("s", far="t"), column("l", 1), start()), slack=2),
    R("sun_dial", "Sun Dial", "DesertTower", 1, "small holds where every move counts against the clock", stack(
        top(), weave("s", 4), save(), weave("s", 4), save(), weave("s", 4), column("l", 1), start()), slack=1),
    R("heat_haze", "Heat Haze", "DesertTower", 3, "jumps onto small holds between stretches no jump can skip", stack(
        top(), gap("s"), column("s", 1), gap("s"), save(), weave("s", 4), gap("m"), save(), weave("m", 4), gap("s"),
        column("l", 1), start()), slack=1),
    R("long_noon", "Long Noon", "DesertTower", 4, "four saves on a long climb of every piece of the game", stack(
        top(), column("t", 2), save(), weave("m", 6), save(), detour("s", far="t"), column("t", 2), save(),
        weave("s", 4), save(), detour("m", far="t"), weave("m", 4), gap("m"), column("l", 1), start()), slack=2),
    R("desert_crown", "Desert Crown", "DesertTower", 5, "the longest climb, the crown of the tower: tight timers, locks and jumps", stack(
        top("s"), column("t", 3), save(), weave("s", 6), save(), detour("t", far="t"), weave("s", 6), save(),
        column("t", 3), weave("m", 4), gap("s"), column("l", 1), start()), slack=2),
]


# ---------------------------------------------------------------- drawing to route file

def parse(rows):
    grid = [row.split() for row in rows]
    width = len(grid[0])
    for i, row in enumerate(grid):
        if len(row) != width:
            raise SystemExit(f"row {i} has {len(row)} cells, the first has {width}")
    height = len(grid)
    holds, locks = [], []
    for y in range(height):
        row = grid[height - 1 - y]  # the lowest row first
        for token in row:
            if token[0] not in CODES:
                raise SystemExit(f"unknown hold '{token}'")
            holds.append(CODES[token[0]])
            locks.append("".join("1" if side in token[1:] else "0" for side in SIDES))
    return width, height, holds, locks


def route_file(route_id, name, grade, goals, colour, width, height, holds, locks):
    dims = {"x": width, "y": height}
    return {
        "routeData": {"routeID": route_id, "routeName": name, "gymID": "topout", "grade": grade,
                      "dimensions": dims, "starMoves": goals, "boulderID": 0, "holdColor": colour,
                      "canTop": True},
        "holdsData": {"routeID": route_id, "holdArrayFlat": holds, "lockArrayFlat": locks,
                      "dimensions": dims},
    }


def pretty_route(data):
    """The route file laid out as the wall: one line of holds and of locks per row."""
    r = data["routeData"]
    h = data["holdsData"]
    w, ht = int(h["dimensions"]["x"]), int(h["dimensions"]["y"])
    dims = {"x": w, "y": ht}
    head = {k: r[k] for k in ("routeID", "routeName", "gymID", "grade")}
    head["dimensions"] = dims
    for k in ("starMoves", "boulderID", "holdColor", "canTop"):
        head[k] = r[k]
    hold_rows = [", ".join(str(c) for c in h["holdArrayFlat"][y * w:(y + 1) * w]) for y in range(ht)]
    locks = h["lockArrayFlat"] or ["0000"] * (w * ht)
    lock_rows = [", ".join(json.dumps(s) for s in locks[y * w:(y + 1) * w]) for y in range(ht)]
    return ("{\n"
            f"  \"routeData\": {json.dumps(head)},\n"
            "  \"holdsData\": {\n"
            f"    \"routeID\": {json.dumps(h['routeID'])},\n"
            "    \"holdArrayFlat\": [\n      " + ",\n      ".join(hold_rows) + "\n    ],\n"
            "    \"lockArrayFlat\": [\n      " + ",\n      ".join(lock_rows) + "\n    ],\n"
            f"    \"dimensions\": {json.dumps(dims)}\n"
            "  }\n"
            "}\n")


# ---------------------------------------------------------------- solving and grading

class Topout:
    def __init__(self, exe):
        self.exe = exe

    def run(self, *args):
        return subprocess.run([self.exe, *args], capture_output=True, text=True)

    def optimum(self, path, jumps, pace=None):
        args = ["route", "solve", path] + (["--jumps"] if jumps else []) + (["--pace", str(pace)] if pace else [])
        out = self.run(*args)
        first = out.stdout.splitlines()[0] if out.stdout else out.stderr.strip()
        if first.startswith("optimum "):
            return int(first.split()[1]), out.stdout.splitlines()[1:]
        return None, first


def slowest_pace(topout, path, jumps, optimum):
    """Seconds per move at which the optimum still holds, within 0.05 s (4 means the timers never
    bite)."""
    lo, hi = 1.0, 4.0
    if topout.optimum(path, jumps, hi)[0] == optimum:
        return hi
    while hi - lo > 0.05:
        mid = (lo + hi) / 2
        if topout.optimum(path, jumps, round(mid, 3))[0] == optimum:
            lo = mid
        else:
            hi = mid
    return round(lo, 2)


def grade_of(optimum, pace, locks_matter, jumps_needed, jumps_used):
    """A tenth of a point a move; up to two for the timers; one and a half for locks that change
    the climb; three for jumps the top needs (one and a half when they only shorten it)."""
    timers = 0 if pace >= 2.5 else 1 if pace >= 1.6 else 2
    technique = (1.5 if locks_matter else 0) + (3 if jumps_needed else 1.5 if jumps_used else 0)
    points = optimum / 10 + timers + technique
    return max(1, min(9, 1 + int(points // 2))), points


def star_goals(optimum, slack):
    """Three stars at the optimum plus this route's slack; two and one star a step looser each."""
    three = optimum + slack
    step = max(2, math.ceil(optimum / 8))
    return [three + 2 * step, three + step, three]


def measure(topout, path, data, jumps, scratch):
    opt, moves = topout.optimum(path, jumps)
    if opt is None:
        return None, moves
    walk = topout.optimum(path, False)[0] if jumps else opt
    free = json.loads(json.dumps(data))
    free["holdsData"]["lockArrayFlat"] = ["0000"] * len(free["holdsData"]["holdArrayFlat"])
    free_path = os.path.join(scratch, "unlocked.json")
    with open(free_path, "w") as f:
        json.dump(free, f)
    unlocked = topout.optimum(free_path, jumps)[0]
    pace = slowest_pace(topout, path, jumps, opt)
    info = {
        "optimum": opt,
        "pace": pace,
        "locks": unlocked != opt,
        "jumps_needed": jumps and walk is None,
        "jumps_used": jumps and any(m.startswith("jump") for m in moves),
        "jumps": sum(1 for m in moves if m.startswith("jump")),
    }
    info["grade"], info["points"] = grade_of(opt, pace, info["locks"], info["jumps_needed"], info["jumps_used"])
    return info, moves


# ---------------------------------------------------------------- the catalogue and the table

def write_catalogue(entries, path):
    lines = ["{", "  \"routes\": ["]
    lines.append(",\n".join("    " + json.dumps(e) for e in entries))
    lines.append("  ],")
    lines.append("  \"areas\": [")
    lines.append(",\n".join("    " + json.dumps({"sceneID": a, "displayName": n, "unlockPoints": u})
                            for a, n, u in AREAS))
    lines.append("  ]")
    lines.append("}")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def write_table(rows, path):
    out = ["# Routes", "",
           "Every packaged route, in the order of the location page and of each area's route list.",
           "Written by `tools/make_routes.py`, which builds the routes with `topout route` and",
           "grades them; `topout route check assets` proves every one in CI.", "",
           "- **Optimum**: the solver's fewest moves (`topout route solve`, with the two-cell jumps",
           "  where the area has them, hold timers at a move a second).",
           "- **Pace**: the slowest pace, in seconds a move, at which the optimum still beats the",
           "  hold timers (4 means they never bite).",
           "- **Goals**: the moves for one, two and three stars. Three stars at the optimum plus a",
           "  slack chosen per route; each star before it a step of an eighth of the optimum (at",
           "  least two) looser.",
           "- **Grade**: a tenth of a point per move of the optimum, one point for timers that need",
           "  a move every 2.5 s and two for a move every 1.6 s, one and a half for locks that change",
           "  the climb, three for jumps the top needs (one and a half where they only shorten it);",
           "  V1 and a grade more for every two points. The lesson routes keep the grade they were",
           "  made with.", ""]
    out.append("Each area brings in one thing and then combines it with the earlier ones. A player who")
    out.append("takes two stars on four routes of five opens every area with the routes of the areas")
    out.append("before it:")
    out.append("")
    for area, name, unlock in AREAS:
        count = sum(1 for r in rows if r["area"] == area)
        out.append(f"- {name} (opens at {unlock} stars, {count} routes, {3 * count} stars): {AREA_LESSONS[area]}.")
    out.append("")
    out.append("| Area (stars to open) | Route | Grade | Optimum | Pace | Goals | Teaches |")
    out.append("|---|---|---|---|---|---|---|")
    names = {a: f"{n} ({u})" for a, n, u in AREAS}
    for r in rows:
        out.append(f"| {names[r['area']]} | {r['name']} (`{r['id']}`) | V{r['grade']} | "
                   f"{r['optimum']}{' with jumps' if r['jumps'] else ''} | {r['pace']:g} | "
                   f"{' / '.join(str(g) for g in r['goals'])} | {r['teaches']} |")
    out.append("")
    with open(path, "w") as f:
        f.write("\n".join(out))


# ---------------------------------------------------------------- main

def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--topout", default=os.path.join(ROOT, "build", "topout"))
    parser.add_argument("--only", default="", help="solve and print these drawn routes only")
    args = parser.parse_args()
    topout = Topout(args.topout)
    only = set(filter(None, args.only.split(",")))

    with open(os.path.join(ASSETS, "metadataFile.json")) as f:
        old = {r["routeID"]: r for r in json.load(f)["routes"]}

    scratch = tempfile.mkdtemp(prefix="routes-")
    project = os.path.join(scratch, "project")
    content = os.path.join(project, "Assets", "Levels")
    os.makedirs(os.path.join(content, "routes"))
    src = os.path.join(scratch, "src")
    os.makedirs(src)
    with open(os.path.join(content, "metadataFile.json"), "w") as f:
        json.dump({"routes": [], "areas": [{"sceneID": a, "displayName": n, "unlockPoints": u}
                                           for a, n, u in AREAS]}, f)

    rows, failed = [], False
    for route in ROUTES:
        rid = route["id"]
        if only and rid not in only:
            continue
        if route.get("kept"):
            entry = old[rid]
            path = os.path.join(ASSETS, "routes", rid + ".json")
            with open(path) as f:
                data = json.load(f)
            area, name = entry["sceneID"], entry["displayName"]
            teaches = KEPT[rid]
        else:
            area, name = route["area"], route["name"]
            width, height, holds, locks = parse(route["rows"])
            data = route_file(rid, name, 1, [], route["colour"], width, height, holds, locks)
            path = os.path.join(src, rid + ".json")
            with open(path, "w") as f:
                json.dump(data, f)
            teaches = route["teaches"]
        info, moves = measure(topout, path, data, area in JUMP_AREAS, scratch)
        if info is None:
            print(f"FAIL  {rid}: {moves}")
            failed = True
            continue
        if route.get("kept"):
            goals = entry["moveGoals"]
            grade = entry["grade"] if rid in LESSONS else info["grade"]
        else:
            goals = star_goals(info["optimum"], route["slack"])
            grade = info["grade"]
        print(f"ok    {rid:18} {area:12} V{grade} optimum {info['optimum']:3} pace {info['pace']:<4} "
              f"points {info['points']:.1f} locks {int(info['locks'])} jumps {info['jumps']} goals {goals}")
        if only:
            print("      " + ", ".join(moves))
            continue
        row = {"id": rid, "name": name, "area": area, "grade": grade, "optimum": info["optimum"],
               "jumps": info["jumps_used"], "pace": info["pace"], "goals": goals, "teaches": teaches}
        rows.append(row)
        if route.get("kept"):
            # Its file stays as it is; only its catalogue entry may take a new grade.
            shutil.copy(path, os.path.join(content, "routes", rid + ".json"))
            row["kept"] = dict(entry, grade=grade)
            continue
        # Into the project through the route command line, graded and with its goals.
        data["routeData"]["grade"] = grade
        data["routeData"]["starMoves"] = goals
        staged = os.path.join(src, rid + ".staged.json")
        with open(staged, "w") as f:
            json.dump(data, f)
        out = topout.run("route", "import", staged, "--project", project, "--area", area)
        if out.returncode != 0:
            print(f"FAIL  {rid}: route import: {out.stderr.strip()}")
            failed = True

    if failed or only:
        shutil.rmtree(scratch)
        return 1 if failed else 0

    # The catalogue in the order of the curve, the kept routes' entries among the made ones.
    with open(os.path.join(content, "metadataFile.json")) as f:
        made = {r["routeID"]: r for r in json.load(f)["routes"]}
    entries = []
    for area, _, _ in AREAS:
        for r in rows:
            if r["area"] != area:
                continue
            e = r.get("kept") or made[r["id"]]
            entries.append({"routeID": e["routeID"], "sceneID": e["sceneID"], "displayName": e["displayName"],
                            "grade": e["grade"], "unlockPoints": 0, "moveGoals": e["moveGoals"]})
    write_catalogue(entries, os.path.join(content, "metadataFile.json"))

    check = topout.run("route", "check", content)
    print(check.stdout, end="")
    if check.returncode != 0:
        print(check.stderr, end="")
        shutil.rmtree(scratch)
        return 1

    # The project's files become the packaged ones.
    for r in rows:
        if r.get("kept"):
            continue
        with open(os.path.join(content, "routes", r["id"] + ".json")) as f:
            data = json.load(f)
        with open(os.path.join(ASSETS, "routes", r["id"] + ".json"), "w") as f:
            f.write(pretty_route(data))
    write_catalogue(entries, os.path.join(ASSETS, "metadataFile.json"))
    write_table([r for area, _, _ in AREAS for r in rows if r["area"] == area],
                os.path.join(ROOT, "docs", "routes.md"))
    shutil.rmtree(scratch)
    return 0


if __name__ == "__main__":
    sys.exit(main())
