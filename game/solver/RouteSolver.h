#pragma once

#include "engine/core/Vector.h"
#include "game/climbing/grid/HoldMappingTable.h"

#include <memory>
#include <string>
#include <vector>

namespace topout {

struct ClimbingTuning;
struct RouteContent;

// What a climber may do on a route: the stances, the hold timers at a steady pace, and whether
// jumps are open. Jumps are the two-cell ones the player's touch, keys and buttons make.
struct SolverRules {
    // Allowed stances, feet cell minus hands cell; the rest stance (0, -1) must be among them.
    std::vector<engine::Vector2> stances;
    // The hold mapping table: what each hold code is (climbable, timed).
    std::vector<ColorToPoint> holdMapping;
    // Seconds of hold time per unit of difficulty.
    float difficultyConstant = 10;
    // The pace of the climb: every move takes this long, and a timed hold only lasts the moves
    // that fit into its time.
    float secondsPerMove = 1;
    bool jumps = false;

    static constexpr float kDefaultPace = 1;

    static SolverRules From(const ClimbingTuning& tuning, std::vector<ColorToPoint> mapping, bool jumps);
};

// One move of a climb.
struct SolverMove {
    int bodyPart = 0; // 0 hands, 1 feet
    engine::Vector3 direction;
    bool jump = false;

    // "hands up", "feet left", "jump 2 up".
    std::string Text() const;
};

struct SolveResult {
    bool solvable = false;
    // Fewest moves from the start to a top hold.
    int optimum = 0;
    std::vector<SolverMove> moves;
    // Hands and feet cells before the first move and after every move.
    std::vector<engine::Vector2> hands, feet;
    // Why no top can be reached.
    std::string reason;
    // States the search looked at.
    long long explored = 0;

    // "optimum N" or "unsolvable: REASON".
    std::string Verdict() const;
};

// The fewest moves from a route's start hold to one of its top holds, searched breadth first
// over the positions the climbing rules accept. Moves that end in a fall (a jump onto a tiny
// hold, a timed hold held too long) are not part of any climb it finds. A hold the hands come
// back to counts as fresh: the refill of a hold left earlier is not tracked.
SolveResult SolveRoute(const RouteContent& route, const SolverRules& rules);

// Where a climb is taken up: the hands' and feet's cells, and the seconds the hands' hold has
// left (negative: as freshly grabbed).
struct SolverStart {
    engine::Vector2 hands, feet;
    float secondsLeft = -1;
};

// The same search from a position on the route instead of its start hold; `hands` and `feet`
// of the result begin with that position.
SolveResult SolveRouteFrom(const RouteContent& route, const SolverRules& rules, const SolverStart& from);

// The search a slice at a time, for a caller that must not wait for all of it at once: made
// from the start hold (or `from`), then advanced until it says it is over. The same positions
// in the same order as SolveRoute, so the answer does not depend on the slicing.
class RouteSearch {
public:
    RouteSearch(const RouteContent& route, const SolverRules& rules, const SolverStart* from = nullptr);
    ~RouteSearch();
    RouteSearch(const RouteSearch&) = delete;
    RouteSearch& operator=(const RouteSearch&) = delete;

    // Looks at up to `positions` more positions; true once the search is over.
    bool Advance(long long positions);
    bool done() const;
    // The answer, once done.
    const SolveResult& result() const;

private:
    class Search;
    std::unique_ptr<Search> search;
};

// Star goals for an optimum: the tightest is the optimum itself, the other two looser steps.
std::vector<int> SuggestStarGoals(int optimum);

} // namespace topout
