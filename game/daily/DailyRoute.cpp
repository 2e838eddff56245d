#include "game/daily/DailyRoute.h"

#include "game/content/HoldCode.h"
#include "game/core/AreaIds.h"
#include "game/solver/RouteSolver.h"

#include <algorithm>

namespace topout {

namespace {

// splitmix64: small, fast, and the same sequence everywhere.
class DailyRandom {
public:
    explicit DailyRandom(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 to n - 1.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    // True one time in n.
    bool OneIn(int n) { return Below(n) == 0; }

private:
    std::uint64_t state;
};

// The hold grid being drawn: a code and a lock per cell, row-major from the lowest row.
struct Wall {
    int width = 0, height = 0;
    std::vector<int> codes;
    std::vector<std::string> locks;

    Wall(int w, int h)
        : width(w), height(h), codes(static_cast<size_t>(w * h), 0), locks(codes.size(), "0000") {}
    int& At(int x, int y) { return codes[static_cast<size_t>(y * width + x)]; }
    std::string& LockAt(int x, int y) { return locks[static_cast<size_t>(y * width + x)]; }
};

int Code(HoldCode code) { return static_cast<int>(code); }

// A hold the line up the wall is made of: mostly jugs and medium holds, now and then a small one
// whose timer asks for pace.
int LineHold(DailyRandom& random) {
    const int roll = random.Below(10);
    return roll < 4 ? Code(HoldCode::Large) : roll < 8 ? Code(HoldCode::Medium) : Code(HoldCode::Small);
}

// A hold beside the line: any of the four sizes, tiny ones as often as jugs.
int SideHold(DailyRandom& random) { return 1 + random.Below(4); }

// Gap rows of the jump form: one or two, each with three rows of climbing below it and two
// above, so the climber arrives in the rest stance and can go on after landing.
std::vector<int> GapRows(DailyRandom& random, int height) {
    std::vector<int> gaps;
    const int count = 1 + random.Below(2);
    for (int tries = 0; tries < 8 && static_cast<int>(gaps.size()) < count; ++tries) {
        const int row = 4 + random.Below(height - 7);
        const bool clear =
            std::none_of(gaps.begin(), gaps.end(), [&](int g) { return std::abs(g - row) < 4; });
        if (clear) gaps.push_back(row);
    }
    return gaps;
}

// One draw. A line of holds climbs from the start to the top, each row holding the column it
// came up in and the one it steps over to; holds beside it and locked sides make choices; in
// the jump form a bare row cuts the line where only a jump straight up crosses it.
Wall DrawWall(DailyRandom& random, bool jumps) {
    const int width = 5 + random.Below(3);
    const int height = jumps ? 12 + random.Below(7) : 9 + random.Below(6);
    Wall wall(width, height);
    const std::vector<int> gaps = jumps ? GapRows(random, height) : std::vector<int>{};
    auto nearGap = [&](int y) {
        return std::any_of(gaps.begin(), gaps.end(), [&](int g) { return y >= g - 2 && y <= g + 1; });
    };

    // The line's column in each row, stepping at most one cell sideways a row.
    std::vector<int> column(static_cast<size_t>(height));
    column[0] = column[1] = 1 + random.Below(width - 2);
    for (int y = 2; y < height; ++y) {
        const int from = column[static_cast<size_t>(y - 1)];
        const int step = nearGap(y) ? 0 : random.Below(3) - 1;
        column[static_cast<size_t>(y)] = std::clamp(from + step, 0, width - 1);
    }
    for (int y = 0; y < height; ++y) {
        wall.At(column[static_cast<size_t>(y)], y) = LineHold(random);
        if (y > 0) wall.At(column[static_cast<size_t>(y - 1)], y) = LineHold(random);
    }
    // Holds beside the line, below the top row.
    for (int y = 0; y + 1 < height; ++y)
        for (int x = 0; x < width; ++x)
            if (wall.At(x, y) == 0 && random.OneIn(5)) wall.At(x, y) = SideHold(random);
    // A locked side here and there.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (wall.At(x, y) != 0 && random.OneIn(8))
                wall.LockAt(x, y)[static_cast<size_t>(random.Below(4))] = '1';
    for (int g : gaps) {
        for (int x = 0; x < width; ++x) {
            wall.At(x, g) = 0;
            wall.LockAt(x, g) = "0000";
        }
        // Nobody sticks a jump onto a tiny hold, and a lock there would turn the jump away: the
        // landing is a jug.
        const int x = column[static_cast<size_t>(g)];
        wall.At(x, g + 1) = Code(HoldCode::Large);
        wall.LockAt(x, g + 1) = "0000";
    }
    wall.At(column[1], 1) = Code(HoldCode::Start);
    wall.LockAt(column[1], 1) = "0000";
    const int mid = height / 2;
    if (std::find(gaps.begin(), gaps.end(), mid) == gaps.end())
        wall.At(column[static_cast<size_t>(mid)], mid) = Code(HoldCode::Save);
    wall.At(column[static_cast<size_t>(height - 1)], height - 1) = Code(HoldCode::Top);
    return wall;
}

RouteContent ContentOf(const Wall& wall, const std::string& routeID, const std::string& name, int colour) {
    RouteContent content;
    RouteRuntime& data = content.routeData;
    data.routeID = routeID;
    data.routeName = name;
    data.gymID = "topout";
    data.dimensions = {static_cast<float>(wall.width), static_cast<float>(wall.height)};
    data.holdColor = colour;
    HoldDataRuntime& holds = content.holdsData;
    holds.routeID = routeID;
    holds.holdArrayFlat = wall.codes;
    holds.lockArrayFlat = wall.locks;
    holds.dimensions = data.dimensions;
    return content;
}

// The fixed route of a day whose draws all failed: the first draw of this seed, which passes in
// both forms (the tests of the daily routes prove it).
constexpr std::uint64_t kFallbackSeed = 6;

// What the grade weighs, in tenths of a point, as the packaged routes are graded: a tenth a move,
// up to two points for timers that ask for pace, one and a half for locks that change the climb,
// three for the jumps the top needs. Two points a grade, from grade 1.
int GradeOf(const RouteContent& route, int optimum, bool jumps, const SolverRules& rules) {
    auto optimumAt = [&](const RouteContent& r, float pace) {
        SolverRules slower = rules;
        slower.secondsPerMove = pace;
        const SolveResult result = SolveRoute(r, slower);
        return result.solvable ? result.optimum : -1;
    };
    const int timers = optimumAt(route, 2.5f) == optimum ? 0 : optimumAt(route, 1.6f) == optimum ? 10 : 20;
    RouteContent unlocked = route;
    std::fill(unlocked.holdsData.lockArrayFlat.begin(), unlocked.holdsData.lockArrayFlat.end(), "0000");
    const int locks = optimumAt(unlocked, rules.secondsPerMove) == optimum ? 0 : 15;
    const int points = optimum + timers + locks + (jumps ? 30 : 0);
    return std::clamp(1 + points / 20, 1, 9);
}

// The areas a form is climbed in: where jumps are open for the jump form, the first two for the
// walk; the day chooses among them.
const char* AreaFor(const DailyDate& date, bool jumps) {
    static const char* const kWalk[] = {areas::kAlpine, areas::kAutumnLake};
    static const char* const kJump[] = {areas::kIslandSpikes, areas::kSeaCliff, areas::kDesertTower};
    const std::int64_t day = DayNumber(date);
    const auto pick = [day](std::int64_t n) { return static_cast<size_t>(((day % n) + n) % n); };
    return jumps ? kJump[pick(3)] : kWalk[pick(2)];
}

} // namespace

std::vector<int> DailyStarGoals(int optimum) {
    const int step = std::max(2, (optimum + 7) / 8);
    return {optimum + 2 * step, optimum + step, optimum};
}

DailyRoute MakeDailyRoute(const DailyDate& date, bool jumps, const SolverRules& rules, int draws) {
    SolverRules walk = rules;
    walk.jumps = jumps;
    walk.secondsPerMove = SolverRules::kDefaultPace;
    DailyRoute daily;
    daily.date = date;
    daily.jumps = jumps;
    const std::string id = DailyRouteId(date, jumps);
    const std::string name = "Daily " + ShortDateText(date) + (jumps ? " (jumps)" : "");
    DailyRandom random(static_cast<std::uint64_t>(DayNumber(date)) * 0xD1B54A32D192ED03ull ^
                       (jumps ? 0x5EEDull : 0));
    const int colour = random.Below(6);
    SolveResult result;
    for (int draw = 0; draw < draws; ++draw) {
        daily.content = ContentOf(DrawWall(random, jumps), id, name, colour);
        result = SolveRoute(daily.content, walk);
        const bool jumped =
            std::any_of(result.moves.begin(), result.moves.end(), [](const SolverMove& m) { return m.jump; });
        if (result.solvable && result.optimum >= kDailyFewestMoves && result.optimum <= kDailyMostMoves &&
            jumped == jumps)
            break;
        result.solvable = false;
    }
    if (!result.solvable) {
        daily.fallback = true;
        DailyRandom fixed(kFallbackSeed);
        daily.content = ContentOf(DrawWall(fixed, jumps), id, name, colour);
        result = SolveRoute(daily.content, walk);
    }
    daily.optimum = result.optimum;
    RouteRuntime& data = daily.content.routeData;
    data.grade = GradeOf(daily.content, result.optimum, jumps, walk);
    data.starMoves = DailyStarGoals(result.optimum);
    daily.entry = {id, AreaFor(date, jumps), name, data.grade, 0, data.starMoves};
    return daily;
}

} // namespace topout
