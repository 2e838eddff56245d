#include "game/solver/RouteSolver.h"

#include "game/climbing/ClimbingTuning.h"
#include "game/climbing/MoveController.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/climbing/grid/GridData.h"
#include "game/climbing/grid/RouteToGridCreator.h"
#include "game/content/ContentRecords.h"
#include "game/content/HoldCode.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>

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
    if (!(fit < kMaxMovesOnHold)) return kMaxMovesOnHold;
    int n = static_cast<int>(fit);
    while (n > 0 && static_cast<float>(n) * pace >= usable) --n;
    return n;
}
int MovesOnHold(float seconds, float pace) { return MovesWithin(seconds - 0.1f, pace); }

class Search {
public:
    Search(const RouteContent& route, const SolverRules& rules) : rules(rules) {
        runtime = route.routeData;
        runtime.holds = route.holdsData;
        mapping.colorMappings = rules.holdMapping;
        creator.holdMapping = &mapping;
        grid.gridCreator = &creator;
        RouteToGridCreator::GridSize(runtime, width, height);
        positions.validSecondaryRelatives = rules.stances;
        referee.moveData = &move;
        referee.positionData = &positions;
        referee.gridData = &grid;
    }

    // From the start hold, or from `from` when it is given.
    SolveResult Run(const SolverStart* from = nullptr);

private:
    int Budget(const Point& p, bool jumped) const {
        if (p.difficulty >= 1) return untimed;
        float seconds = p.difficulty * rules.difficultyConstant;
        if (jumped) seconds -= 0.1f * rules.difficultyConstant;
        return std::min(MovesOnHold(seconds, rules.secondsPerMove), untimed - 1);
    }
    int StanceIndex(Vector3 stance) const {
        for (size_t i = 0; i < rules.stances.size(); ++i)
            if (rules.stances[i].x == stance.x && rules.stances[i].y == stance.y) return static_cast<int>(i);
        return -1;
    }
    long long Index(int x, int y, int stance, int budget) const {
        return ((static_cast<long long>(y) * width + x) * static_cast<long long>(rules.stances.size()) + stance) *
                   (untimed + 1) + budget;
    }
    void Decode(long long index, int& x, int& y, int& stance, int& budget) const {
        budget = static_cast<int>(index % (untimed + 1));
        index /= untimed + 1;
        stance = static_cast<int>(index % static_cast<long long>(rules.stances.size()));
        index /= static_cast<long long>(rules.stances.size());
        x = static_cast<int>(index % width);
        y = static_cast<int>(index / width);
    }
    // The move controller's verdict on one command from the current positions; on acceptance
    // the cells after the move.
    bool Accepts(const Step& step, Vector3& hands, Vector3& feet, const Point*& landed);
    SolveResult Unsolvable(std::string reason) const {
        SolveResult result;
        result.reason = std::move(reason);
        return result;
    }

    const SolverRules& rules;
    RouteRuntime runtime;
    HoldMappingTable mapping;
    RouteToGridCreator creator;
    GridData grid;
    MoveData move;
    PositionData positions;
    MoveController referee;
    int width = 0, height = 0;
    int untimed = 1;
};

bool Search::Accepts(const Step& step, Vector3& hands, Vector3& feet, const Point*& landed) {
    move.activeBodyPart = step.bodyPart;
    move.moveDirection = kDirections[step.direction];
    move.jumpSize = step.jump ? kJumpSize : 1;
    const Vector3 start = positions.GetPosition(step.bodyPart);
    const Vector3 target = referee.GetTargetPosition(start, step.jump);
    landed = grid.GetPointAt(target);
    if (!landed || !grid.PointIsClimbable(target)) return false;
    if (step.jump) {
        // The feet follow the hands: no reach test, and they hang under the target.
        if (!referee.MoveIsAllowed(positions.primaryPosition, target)) return false;
        if (landed->pointTypeID == CodeNumber(HoldCode::Tiny)) return false; // a jump there falls
        hands = target;
        feet = target + kUnderHands;
        return true;
    }
    if (!referee.MoveIsAllowed(start, target) || !referee.CanReachPosition(target)) return false;
    hands = positions.primaryPosition;
    feet = positions.secondaryPosition;
    (step.bodyPart == MoveData::kHands ? hands : feet) = target;
    return true;
}

SolveResult Search::Run(const SolverStart* from) {
    if (StanceIndex(kUnderHands) < 0) return Unsolvable("the rest stance (0, -1) is not an allowed stance");
    if (width <= 0 || height <= 0) return Unsolvable("the route has no cells");
    if (static_cast<long long>(width) * height > kMaxSolvedCells)
        return Unsolvable("the route is too big to solve (" + std::to_string(width) + " x " +
                          std::to_string(height) + " cells)");
    const auto& codes = runtime.holds.holdArrayFlat;
    if (std::find(codes.begin(), codes.end(), CodeNumber(HoldCode::Top)) == codes.end())
        return Unsolvable("the route has no top hold (code 6)");

    grid.CreatePointsFromGymData(runtime);
    int longest = 0;
    for (const ColorToPoint& row : rules.holdMapping)
        if (row.difficulty < 1)
            longest = std::max(longest, MovesOnHold(row.difficulty * rules.difficultyConstant, rules.secondsPerMove));
    untimed = std::min(longest, kMaxMovesOnHold) + 1;

    const Vector2 start = from ? from->hands : runtime.holds.GetStartPosition();
    const int sx = static_cast<int>(start.x), sy = static_cast<int>(start.y);
    const Point* startPoint = grid.GetPointAt(Vector3(start.x, start.y, 0));
    if (!startPoint || !grid.PointIsClimbable(Vector3(start.x, start.y, 0)))
        return Unsolvable("the hands start on (" + std::to_string(sx) + ", " + std::to_string(sy) +
                          "), which is no climbable hold");
    const Vector2 startStance = from ? from->feet - from->hands : Vector2(kUnderHands.x, kUnderHands.y);
    const int firstStance = StanceIndex(Vector3(startStance.x, startStance.y, 0));
    if (firstStance < 0) return Unsolvable("the feet are not in an allowed stance under the hands");
    int firstBudget = Budget(*startPoint, false);
    if (from && from->secondsLeft >= 0 && firstBudget != untimed)
        firstBudget = std::min(MovesWithin(from->secondsLeft, rules.secondsPerMove), untimed - 1);

    std::vector<Step> steps;
    for (int part : {MoveData::kHands, MoveData::kFeet})
        for (int d = 0; d < 4; ++d) steps.push_back({part, d, false});
    if (rules.jumps)
        for (int d = 0; d < 3; ++d) steps.push_back({MoveData::kHands, d, true}); // never downwards

    const long long states = Index(0, height, 0, 0);
    if (states > kMaxStates)
        return Unsolvable("the route is too big to solve at this pace (" + std::to_string(states) + " positions)");
    std::vector<int32_t> parent(static_cast<size_t>(states), -1);
    std::vector<uint8_t> via(static_cast<size_t>(states), 0);
    const long long first = Index(sx, sy, firstStance, firstBudget);
    parent[static_cast<size_t>(first)] = static_cast<int32_t>(first);
    std::deque<long long> queue{first};
    long long goal = -1, explored = 0;
    uint8_t goalStep = 0;

    while (!queue.empty() && goal < 0) {
        const long long here = queue.front();
        queue.pop_front();
        ++explored;
        int x, y, stance, budget;
        Decode(here, x, y, stance, budget);
        if (budget == 0) continue; // the hands' hold runs out before another move ends
        positions.primaryPosition = Vector3(static_cast<float>(x), static_cast<float>(y), 0);
        positions.secondaryPosition =
            positions.primaryPosition + Vector3(rules.stances[stance].x, rules.stances[stance].y, 0);
        const bool rest = stance == StanceIndex(kUnderHands);
        for (size_t i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            if (step.jump && !rest) continue;
            Vector3 hands, feet;
            const Point* landed = nullptr;
            if (!Accepts(step, hands, feet, landed)) continue;
            const bool handsMoved = step.bodyPart == MoveData::kHands;
            if (handsMoved && landed->pointTypeID == CodeNumber(HoldCode::Top)) {
                goal = here;
                goalStep = static_cast<uint8_t>(i);
                break;
            }
            const int nextStance = StanceIndex(feet - hands);
            if (nextStance < 0) continue;
            int nextBudget = budget;
            if (handsMoved) nextBudget = Budget(*landed, step.jump);
            else if (budget != untimed) nextBudget = budget - 1;
            const long long next =
                Index(static_cast<int>(hands.x), static_cast<int>(hands.y), nextStance, nextBudget);
            if (parent[static_cast<size_t>(next)] >= 0) continue;
            parent[static_cast<size_t>(next)] = static_cast<int32_t>(here);
            via[static_cast<size_t>(next)] = static_cast<uint8_t>(i);
            queue.push_back(next);
        }
    }
    if (goal < 0) {
        SolveResult result = Unsolvable("no top hold can be reached from " + std::string(from ? "" : "the start ") +
                                        "(" + std::to_string(sx) + ", " + std::to_string(sy) + ")");
        result.explored = explored;
        return result;
    }

    std::vector<uint8_t> taken{goalStep};
    std::vector<long long> chain;
    for (long long at = goal; at != first; at = parent[static_cast<size_t>(at)]) {
        taken.push_back(via[static_cast<size_t>(at)]);
        chain.push_back(at);
    }
    chain.push_back(first);
    std::reverse(taken.begin(), taken.end());
    std::reverse(chain.begin(), chain.end());

    SolveResult result;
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
    Vector2 top = result.hands.back() + Vector2(last.direction.x, last.direction.y) * (last.jump ? kJumpSize : 1.0f);
    result.hands.push_back(top);
    result.feet.push_back(last.bodyPart == MoveData::kHands && last.jump ? top + Vector2(0, -1) : result.feet.back());
    return result;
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
    SolveResult result = Search(route, rules).Run();
    if (result.solvable || rules.jumps || result.reason.rfind("no top hold can be reached", 0) != 0) return result;
    // Tell the author when a jump would make the difference.
    SolverRules withJumps = rules;
    withJumps.jumps = true;
    if (Search(route, withJumps).Run().solvable) result.reason += " without jumping; a jump would reach it";
    return result;
}

SolveResult SolveRouteFrom(const RouteContent& route, const SolverRules& rules, const SolverStart& from) {
    return Search(route, rules).Run(&from);
}

std::vector<int> SuggestStarGoals(int optimum) {
    const int step = std::max(2, (optimum + 5) / 6);
    return {optimum + 2 * step, optimum + step, optimum};
}

} // namespace topout
