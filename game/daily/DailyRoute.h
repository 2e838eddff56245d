#pragma once

#include "game/content/ContentRecords.h"
#include "game/content/DailyDate.h"

#include <string>
#include <vector>

namespace topout {

struct SolverRules;

// The day's route in one of its two forms: with jumps for a player who has opened them, without
// for everyone else. The same date and form give the same route, byte for byte, on every
// machine: it is drawn with integer arithmetic from a seed made of the date alone, then proven
// by the solver.
struct DailyRoute {
    DailyDate date;
    bool jumps = false;
    // The route file and its catalogue entry (its area one that fits the form).
    RouteContent content;
    RouteMetadata entry;
    int optimum = 0;
    // No draw of the day passed, so it is the fixed route every such day gets.
    bool fallback = false;
};

// Climbs of the day take 12 to 40 moves at best.
inline constexpr int kDailyFewestMoves = 12;
inline constexpr int kDailyMostMoves = 40;

// Draws of one day before it settles for the fixed route.
inline constexpr int kDailyDraws = 48;

// Draws until a route passes: solvable with the player's moves (jumps for that form, which
// then needs one), its optimum within the range above; after `draws` failed draws, the fixed
// route. `rules` gives the stances, the holds and the hold time; its pace and jump switch are
// set here.
DailyRoute MakeDailyRoute(const DailyDate& date, bool jumps, const SolverRules& rules,
                          int draws = kDailyDraws);

// Star goals from the optimum: three stars at it, each looser star an eighth of it (at least
// two moves) further, loosest first.
std::vector<int> DailyStarGoals(int optimum);

} // namespace topout
