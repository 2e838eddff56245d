/*
 * Finds the fewest moves that bring the hands to a top hold, by a breadth-first search over
 * positions made of hand cell, feet stance and moves left on the current hold. Begin checks the
 * route, builds the grid and sizes the tables; Advance then expands queued positions, asking
 * climb_rules::Judge about each candidate move, and can be called in slices. When a top is
 * reached, Finish walks the parent links back to the start and turns them into moves and
 * positions. SolveRoute and SolveRouteFrom run such a search to its end in one call.
 */
#include "game/solver/RouteSolver.h"

#include "game/climbing/ClimbingTuning.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/grid/GridData.h"
#include "game/climbing/grid/RouteToGridCreator.h"
#include "game/climbing/rules/ClimbRules.h"
#include "game/content/ContentRecords.h"
#include "game/content/HoldCode.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>

namespace topout {

namespace {

using engine::Vector2;
using engine::Vector3;

// Routes bigger than this are refused rather than searched: the state table grows with them.
constexpr long long kMaxSolvedCells = 200'000;
// The search keeps a few bytes per state (cell, stance, moves left on the hold): past this many
// it refuses rather than exhaust memory.
constexpr long long kMaxStates = 16'000'000;
// Moves counted on one timed hold; a hold that lasts longer at the pace counts as this long.
constexpr int kMaxMovesOnHold = 60;
const Vector3 kUnderHands{0, -1, 0};
// The order matters twice: kDirectionNames is read with the same index, and Down stands last so
// that the jump loop in Begin can leave it out by stopping at 3.
const Vector3 kDirections[4] = {Vector3::Left(), Vector3::Up(), Vector3::Right(), Vector3::Down()};
const char* const kDirectionNames[4] = {"left", "up", "right", "down"};
constexpr int kJumpSize = 2;

// A move of the search: body part, direction, jump.
struct Step {
    int bodyPart;
    int direction;
    bool jump;
};

// Moves a timed hold lasts: n moves need n x pace below its time. The remembered timer of a
// freshly grabbed hold starts 0.1 s under the shown one, and a feet move shows the remembered one.
int MovesWithin(float usable, float pace) {
    if (!(usable > 0) || !(pace > 0)) return 0;
    const double fit = std::floor(static_cast<double>(usable) / pace);
    // Written as a negated test so that an infinite or NaN quotient also takes the cap and never
    // reaches the cast to int.
    if (!(fit < kMaxMovesOnHold)) return kMaxMovesOnHold;
    // The time used must stay strictly below the limit: 2 s at a pace of 0.5 s divides into 4
    // moves, but 4 x 0.5 is not below 2, so the loop leaves 3.
    int n = static_cast<int>(fit);
    while (n > 0 && static_cast<float>(n) * pace >= usable) --n;
    return n;
}
int MovesOnHold(float seconds, float pace) { return MovesWithin(seconds - 0.1f, pace); }

} // namespace

class RouteSearch::Search {
public:
    // The grid, creator and situation keep pointers to members of this object, so it must stay at
    // one address. The stances are taken from the member copy of the rules, because the parameter
    // may not outlive the constructor.
    Search(const RouteContent& route, const SolverRules& rules) : rules(rules) {
        runtime = route.routeData;
        runtime.holds = route.holdsData;
        mapping.colorMappings = rules.holdMapping;
        creator.holdMapping = &mapping;
        grid.gridCreator = &creator;
        RouteToGridCreator::GridSize(runtime, width, height);
        situation.stances = &this->rules.stances;
        situation.jumpsOpen = rules.jumps;
    }

    // From the start hold, or from `from` when it is given; false (with the result set) when
    // there is nothing to search.
    bool Begin(const SolverStart* from);
    // Up to `positions` more positions; true once the search is over and the result is set.
    bool Advance(long long positions);

    SolveResult result;
    bool done = false;

private:
    // Moves the hands can make on a hold, with `untimed` standing for no limit. A jump costs a
    // tenth of the difficulty constant: at difficulty 0.5, constant 10 and 1 s per move, a normal
    // grab has 5 s and gives 4 moves, a jump has 4 s and gives 3. The cap at untimed - 1 keeps a
    // timed hold from reading as an untimed one.
    int Budget(const Point& p, bool jumped) const {
        if (p.difficulty >= 1) return untimed;
        float seconds = p.difficulty * rules.difficultyConstant;
        if (jumped) seconds -= 0.1f * rules.difficultyConstant;
        return std::min(MovesOnHold(seconds, rules.secondsPerMove), untimed - 1);
    }
    // Compares exactly, without tolerance; -1 means the offset is not an allowed stance and so has
    // no place in the tables.
    int StanceIndex(Vector3 stance) const {
        for (size_t i = 0; i < rules.stances.size(); ++i)
            if (rules.stances[i].x == stance.x && rules.stances[i].y == stance.y) return static_cast<int>(i);
        return -1;
    }
    // Packs a position into one number, budget varying fastest, then stance, x and y. With width
    // 3, 2 stances and untimed 4, the position x 1, y 2, stance 1, budget 3 gives 7, then 15, then
    // 15 x 5 + 3 = 78. Budgets run from 0 to untimed inclusive, hence the + 1.
    long long Index(int x, int y, int stance, int budget) const {
        return ((static_cast<long long>(y) * width + x) * static_cast<long long>(rules.stances.size()) + stance) *
                   (untimed + 1) + budget;
    }
    // Undoes Index by peeling the parts off in reverse, so the two must change together: 78 gives
    // budget 3, then stance 1, then x 1 and y 2.
    void Decode(long long index, int& x, int& y, int& stance, int& budget) const {
        budget = static_cast<int>(index % (untimed + 1));
        index /= untimed + 1;
        stance = static_cast<int>(index % static_cast<long long>(rules.stances.size()));
        index /= static_cast<long long>(rules.stances.size());
        x = static_cast<int>(index % width);
        y = static_cast<int>(index / width);
    }
    // The rules' verdict on one command from `body`; on acceptance the cells after the move and
    // the point the moving part lands on.
    bool Accepts(const Step& step, const climb_rules::Body& body, climb_rules::Body& after, const Point*& landed) const;
    // Returns false in every case so that Begin can report a failure in one statement. Setting
    // `done` makes later Advance calls return at once with this reason in place.
    bool Unsolvable(std::string reason) {
        result = SolveResult{};
        result.reason = std::move(reason);
        result.explored = explored;
        done = true;
        return false;
    }
    void Finish();

    const SolverRules rules;
    RouteRuntime runtime;
    HoldMappingTable mapping;
    RouteToGridCreator creator;
    GridData grid;
    climb_rules::Situation situation;
    int width = 0, height = 0;
    // The budget value that marks a hold without a time limit, one above the longest timed budget.
    // Begin sets it before the first use of Budget or Index, since both depend on it.
    int untimed = 1;

    // The search itself: the step that led to each position found (or -1), breadth first.
    std::vector<Step> steps;
    // -1 marks a position not yet found. Indices fit 32 bits because Begin refuses more than
    // kMaxStates.
    std::vector<int32_t> parent;
    // An index into `steps`, meaningful just where `parent` is set, as the initial 0 is itself a
    // valid step.
    std::vector<uint8_t> via;
    std::deque<long long> queue;
    // `goal` is the position from which the last move reaches the top, not the top itself;
    // `goalStep` is that last move.
    long long first = 0, goal = -1, explored = 0;
    uint8_t goalStep = 0;
    bool fromHere = false;
    int sx = 0, sy = 0;
};

// `after` and `landed` are written on acceptance alone, so callers must not read them when this
// returns false.
bool RouteSearch::Search::Accepts(const Step& step, const climb_rules::Body& body, climb_rules::Body& after,
                     const Point*& landed) const {
    const climb_rules::Command command{step.bodyPart, kDirections[step.direction], step.jump ? kJumpSize : 1};
    const climb_rules::Verdict verdict = climb_rules::Judge(grid, body, command, situation);
    // A jump that ends in a fall is no way up.
    if (!verdict.accepted() || verdict.landing.fall) return false;
    landed = grid.GetPointAt(verdict.landing.target);
    after = verdict.landing.after;
    return true;
}

bool RouteSearch::Search::Begin(const SolverStart* from) {
    fromHere = from != nullptr;
    if (StanceIndex(kUnderHands) < 0) return Unsolvable("the rest stance (0, -1) is not an allowed stance");
    if (width <= 0 || height <= 0) return Unsolvable("the route has no cells");
    if (static_cast<long long>(width) * height > kMaxSolvedCells)
        return Unsolvable("the route is too big to solve (" + std::to_string(width) + " x " +
                          std::to_string(height) + " cells)");
    const auto& codes = runtime.holds.holdArrayFlat;
    if (std::find(codes.begin(), codes.end(), CodeNumber(HoldCode::Top)) == codes.end())
        return Unsolvable("the route has no top hold (code 6)");

    grid.CreatePointsFromGymData(runtime);
    // Sizes the budget range to this mapping, which keeps the tables small. If the longest timed
    // hold allows 9 moves, untimed becomes 10; with no timed hold it is 1.
    int longest = 0;
    for (const ColorToPoint& row : rules.holdMapping)
        if (row.difficulty < 1)
            longest = std::max(longest, MovesOnHold(row.difficulty * rules.difficultyConstant, rules.secondsPerMove));
    untimed = std::min(longest, kMaxMovesOnHold) + 1;

    const Vector2 start = from ? from->hands : runtime.holds.GetStartPosition();
    sx = static_cast<int>(start.x);
    sy = static_cast<int>(start.y);
    const Point* startPoint = grid.GetPointAt(Vector3(start.x, start.y, 0));
    if (!startPoint || !grid.PointIsClimbable(Vector3(start.x, start.y, 0)))
        return Unsolvable("the hands start on (" + std::to_string(sx) + ", " + std::to_string(sy) +
                          "), which is no climbable hold");
    const Vector2 startStance = from ? from->feet - from->hands : Vector2(kUnderHands.x, kUnderHands.y);
    const int firstStance = StanceIndex(Vector3(startStance.x, startStance.y, 0));
    if (firstStance < 0) return Unsolvable("the feet are not in an allowed stance under the hands");
    int firstBudget = Budget(*startPoint, false);
    // A climber already hanging on a timed hold has less than its full time. The seconds left go
    // to MovesWithin directly, without the 0.1 s that MovesOnHold takes off a fresh grab. A
    // negative value keeps the full budget, and an untimed hold ignores it.
    if (from && from->secondsLeft >= 0 && firstBudget != untimed)
        firstBudget = std::min(MovesWithin(from->secondsLeft, rules.secondsPerMove), untimed - 1);

    // The order of the steps settles ties: of several equally short ways, the one found first is
    // kept.
    for (int part : {MoveData::kHands, MoveData::kFeet})
        for (int d = 0; d < 4; ++d) steps.push_back({part, d, false});
    if (rules.jumps)
        for (int d = 0; d < 3; ++d) steps.push_back({MoveData::kHands, d, true}); // never downwards

    // The index just past the last cell equals the table size. A 20 x 50 route with 5 stances and
    // untimed 10 needs 1000 x 5 x 11 = 55,000 entries. The check comes before the tables are
    // allocated.
    const long long states = Index(0, height, 0, 0);
    if (states > kMaxStates)
        return Unsolvable("the route is too big to solve at this pace (" + std::to_string(states) + " positions)");
    parent.assign(static_cast<size_t>(states), -1);
    via.assign(static_cast<size_t>(states), 0);
    first = Index(sx, sy, firstStance, firstBudget);
    // Being its own parent makes the start count as found, so no move enters it again.
    parent[static_cast<size_t>(first)] = static_cast<int32_t>(first);
    queue.push_back(first);
    return true;
}

// Queue and tables persist between calls, so a later call goes on where this one stopped. False
// means the allowance ran out with positions still waiting.
bool RouteSearch::Search::Advance(long long positions) {
    if (done) return true;
    for (long long looked = 0; looked < positions && !queue.empty() && goal < 0; ++looked) {
        const long long here = queue.front();
        queue.pop_front();
        ++explored;
        int x, y, stance, budget;
        Decode(here, x, y, stance, budget);
        if (budget == 0) continue; // the hands' hold runs out before another move ends
        climb_rules::Body body;
        body.hands = Vector3(static_cast<float>(x), static_cast<float>(y), 0);
        body.feet = body.hands + Vector3(rules.stances[stance].x, rules.stances[stance].y, 0);
        const bool rest = stance == StanceIndex(kUnderHands);
        for (size_t i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            // Jumps start from the rest stance, feet directly under the hands.
            if (step.jump && !rest) continue;
            climb_rules::Body after;
            const Point* landed = nullptr;
            if (!Accepts(step, body, after, landed)) continue;
            const Vector3 hands = after.hands, feet = after.feet;
            const bool handsMoved = step.bodyPart == MoveData::kHands;
            // Positions leave the queue in order of moves made, so the first top reached has the
            // fewest. This comes before the stance and budget steps because the climb ends here
            // and needs no further table entry.
            if (handsMoved && climb_rules::IsTop(landed)) {
                goal = here;
                goalStep = static_cast<uint8_t>(i);
                break;
            }
            const int nextStance = StanceIndex(feet - hands);
            if (nextStance < 0) continue;
            // A hands move starts the budget of the new hold, while a feet move spends one from
            // the present timed hold: 3 becomes 2. On an untimed hold a feet move costs nothing.
            int nextBudget = budget;
            if (handsMoved) nextBudget = Budget(*landed, step.jump);
            else if (budget != untimed) nextBudget = budget - 1;
            const long long next =
                Index(static_cast<int>(hands.x), static_cast<int>(hands.y), nextStance, nextBudget);
            // The earlier arrival took no more moves, so it stands. The same cell and stance with
            // another budget is a separate position.
            if (parent[static_cast<size_t>(next)] >= 0) continue;
            parent[static_cast<size_t>(next)] = static_cast<int32_t>(here);
            via[static_cast<size_t>(next)] = static_cast<uint8_t>(i);
            queue.push_back(next);
        }
    }
    if (goal < 0 && !queue.empty()) return false;
    if (goal < 0) {
        Unsolvable("no top hold can be reached from " + std::string(fromHere ? "" : "the start ") + "(" +
                   std::to_string(sx) + ", " + std::to_string(sy) + ")");
        return true;
    }
    Finish();
    return true;
}

// Collects the steps and positions from the goal backwards, then reverses both. If the goal lies 2
// moves from the start, there are 3 moves and 3 positions; the top added below makes 4, one more
// than the moves.
void RouteSearch::Search::Finish() {
    std::vector<uint8_t> taken{goalStep};
    std::vector<long long> chain;
    for (long long at = goal; at != first; at = parent[static_cast<size_t>(at)]) {
        taken.push_back(via[static_cast<size_t>(at)]);
        chain.push_back(at);
    }
    chain.push_back(first);
    std::reverse(taken.begin(), taken.end());
    std::reverse(chain.begin(), chain.end());

    result = SolveResult{};
    result.solvable = true;
    result.explored = explored;
    result.optimum = static_cast<int>(taken.size());
    for (uint8_t t : taken) result.moves.push_back({steps[t].bodyPart, kDirections[steps[t].direction], steps[t].jump});
    for (long long at : chain) {
        int x, y, stance, budget;
        Decode(at, x, y, stance, budget);
        result.hands.push_back(Vector2(static_cast<float>(x), static_cast<float>(y)));
        result.feet.push_back(Vector2(static_cast<float>(x) + rules.stances[stance].x,
                                      static_cast<float>(y) + rules.stances[stance].y));
    }
    // The last move reaches the top.
    const SolverMove& last = result.moves.back();
    // The top was never stored as a position, so it is worked out from the last move: two cells on
    // for a jump, one otherwise. After a jump the feet come to rest under the hands; after a plain
    // hands move they stay where they were.
    Vector2 top = result.hands.back() + Vector2(last.direction.x, last.direction.y) * (last.jump ? kJumpSize : 1.0f);
    result.hands.push_back(top);
    result.feet.push_back(last.bodyPart == MoveData::kHands && last.jump ? top + Vector2(0, -1) : result.feet.back());
    done = true;
    // The tables are done with; a kept search holds only its answer.
    parent = {};
    via = {};
    queue = {};
}

RouteSearch::RouteSearch(const RouteContent& route, const SolverRules& rules, const SolverStart* from)
    : search(std::make_unique<Search>(route, rules)) {
    // The return value can be ignored: on failure Begin has already set `done` and the result.
    search->Begin(from);
}

// Defined here because the unique_ptr needs the complete Search type to delete it.
RouteSearch::~RouteSearch() = default;

bool RouteSearch::Advance(long long positions) { return search->Advance(positions); }

bool RouteSearch::done() const { return search->done; }

const SolveResult& RouteSearch::result() const { return search->result; }

namespace {

SolveResult Solve(const RouteContent& route, const SolverRules& rules, const SolverStart* from) {
    RouteSearch search(route, rules, from);
    search.Advance(std::numeric_limits<long long>::max());
    return search.result();
}

} // namespace

SolverRules SolverRules::From(const ClimbingTuning& tuning, std::vector<ColorToPoint> mapping, bool jumps) {
    SolverRules rules;
    rules.stances = tuning.validSecondaryRelatives;
    rules.holdMapping = std::move(mapping);
    rules.difficultyConstant = tuning.difficultyConstant;
    rules.secondsPerMove = kDefaultPace;
    rules.jumps = jumps;
    return rules;
}

// The scan stops at 3 without comparing the last entry, so a direction matching none of the first
// three reads as "down".
std::string SolverMove::Text() const {
    int d = 0;
    while (d < 3 && !(kDirections[d] == direction)) ++d;
    if (jump) return "jump " + std::to_string(kJumpSize) + " " + kDirectionNames[d];
    return std::string(bodyPart == MoveData::kHands ? "hands " : "feet ") + kDirectionNames[d];
}

std::string SolveResult::Verdict() const {
    return solvable ? "optimum " + std::to_string(optimum) : "unsolvable: " + reason;
}

SolveResult SolveRoute(const RouteContent& route, const SolverRules& rules) {
    SolveResult result = Solve(route, rules, nullptr);
    // A second search is worth its cost just when the first ran through all reachable positions
    // without jumps. That case is recognised by the start of the reason text, so the wording here
    // and in Advance must agree. The route stays unsolvable; only its reason grows.
    if (result.solvable || rules.jumps || result.reason.rfind("no top hold can be reached", 0) != 0) return result;
    // Tell the author when a jump would make the difference.
    SolverRules withJumps = rules;
    withJumps.jumps = true;
    if (Solve(route, withJumps, nullptr).solvable) result.reason += " without jumping; a jump would reach it";
    return result;
}

SolveResult SolveRouteFrom(const RouteContent& route, const SolverRules& rules, const SolverStart& from) {
    return Solve(route, rules, &from);
}

// Goals run from the loosest to the optimum itself, spaced by a sixth of it rounded up, but at
// least 2. An optimum of 20 gives a step of 4 and {28, 24, 20}; an optimum of 5 gives {9, 7, 5}.
std::vector<int> SuggestStarGoals(int optimum) {
    const int step = std::max(2, (optimum + 5) / 6);
    return {optimum + 2 * step, optimum + step, optimum};
}

} // namespace topout
