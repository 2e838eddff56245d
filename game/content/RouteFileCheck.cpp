/*
 * Decides whether a route or a catalogue entry is fit to play, and mends a route an author is
 * still working on. Text is parsed into a local route, refused if too large, repaired when the
 * caller asks for fixes, checked, and only then handed to the caller. The game's path is strict,
 * while the repairing path tolerates a missing start or top. Checks stop at the first fault and
 * describe it in `problem`. Their order matters, since later steps rely on sizes and counts that
 * earlier ones have established.
 */
#include "game/content/RouteFileCheck.h"

#include "engine/store/Resources.h"
#include "game/content/ContentJson.h"
#include "game/content/ContentRecords.h"
#include "game/content/HoldCode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace topout {

namespace {

std::string Size(engine::Vector2 dimensions) {
    std::ostringstream text;
    text << dimensions.x << " x " << dimensions.y;
    return text.str();
}

// NaN fails the first comparison, but infinity passes both, so the size limit has to be tested
// before this.
bool Whole(float cells) { return cells >= 1 && cells == std::trunc(cells); }

// Returns false every time, so a check can set its message and leave in one statement.
bool Fail(std::string& problem, std::string text) {
    problem = std::move(text);
    return false;
}

// Up to four sides, each a digit: "0000", "0001", "10" and "" are lock strings, "xyz" is not.
bool IsLockString(const std::string& lock) {
    return lock.size() <= 4 && std::all_of(lock.begin(), lock.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The checks of CheckRouteContent; `whole` false leaves out the start and top holds, which a
// route an author is still making may lack, and the codes above 7.
bool Check(const RouteContent& content, bool whole, const HoldCodes& known, std::string& problem) {
    // Comes first because it bounds the casts and the product below: what passes has at most 64 x
    // 512 = 32768 cells.
    if (std::string tooBig = RouteSizeProblem(content); !tooBig.empty()) return Fail(problem, tooBig);
    const engine::Vector2 size = content.routeData.dimensions;
    if (!Whole(size.x) || !Whole(size.y))
        return Fail(problem, "routeData.dimensions: expected whole numbers of cells from 1, got " + Size(size));
    const HoldDataRuntime& holds = content.holdsData;
    // Exact comparison on purpose: both are whole numbers when the file is sound.
    if (holds.dimensions.x != size.x || holds.dimensions.y != size.y)
        return Fail(problem, "holdsData.dimensions: " + Size(holds.dimensions) + " differs from routeData.dimensions " +
                                 Size(size));
    // Both sides are whole and in range by now, so the casts lose nothing: 5 x 10 gives 50 cells.
    const size_t width = static_cast<size_t>(size.x);
    const size_t cells = width * static_cast<size_t>(size.y);
    const std::string expected = Size(size) + " = " + std::to_string(cells);
    if (holds.holdArrayFlat.size() != cells)
        return Fail(problem, "holdsData.holdArrayFlat: " + std::to_string(holds.holdArrayFlat.size()) +
                                 " entries, expected " + expected);
    if (!holds.lockArrayFlat.empty() && holds.lockArrayFlat.size() != cells)
        return Fail(problem, "holdsData.lockArrayFlat: " + std::to_string(holds.lockArrayFlat.size()) +
                                 " entries, expected none or " + expected);
    const auto& codes = holds.holdArrayFlat;
    // A negative code is refused in either mode. A code such as 9 with no mapping row is refused
    // only when `whole` is set.
    const auto unknown = [&](int code) { return code < 0 || (whole && !known.Knows(code)); };
    if (const auto odd = std::find_if(codes.begin(), codes.end(), unknown); odd != codes.end())
        return Fail(problem, "holdsData.holdArrayFlat[" + std::to_string(odd - codes.begin()) + "]: hold code " +
                                 std::to_string(*odd) + ", expected 0 to 7 or a code of the hold mapping");
    const auto& locks = holds.lockArrayFlat;
    // An empty lock array passes, as there is nothing to find. The message quotes at most 16
    // characters, so a very long string cannot flood it.
    if (const auto odd = std::find_if_not(locks.begin(), locks.end(), IsLockString); odd != locks.end())
        return Fail(problem, "holdsData.lockArrayFlat[" + std::to_string(odd - locks.begin()) + "]: lock string \"" +
                                 odd->substr(0, 16) + "\", expected up to four digits, one per side");
    // A route still being made stops here; the rest asks for a finished one.
    if (!whole) return true;
    const int start = CodeNumber(HoldCode::Start);
    if (const auto starts = std::count(codes.begin(), codes.end(), start); starts != 1)
        return Fail(problem, "holdsData.holdArrayFlat: " + std::to_string(starts) +
                                 " start holds (code 7), expected one");
    // The feet start under the hands, so the lowest row has no room for a start.
    if (const size_t at = static_cast<size_t>(std::find(codes.begin(), codes.end(), start) - codes.begin());
        at < width)
        return Fail(problem, "holdsData.holdArrayFlat[" + std::to_string(at) +
                                 "]: the start hold is on the lowest row, with no cell for the feet under it");
    if (std::count(codes.begin(), codes.end(), CodeNumber(HoldCode::Top)) == 0)
        return Fail(problem, "holdsData.holdArrayFlat: no top hold (code 6)");
    return true;
}

// A lock string as an author writes it: four sides, each 0 or 1.
std::string CleanLock(const std::string& lock) {
    // Missing sides become 0, any character but '1' becomes 0, and characters after the fourth are
    // dropped: "1" gives "1000", "12" gives "1000" and "10110" gives "1011".
    std::string clean = "0000";
    for (size_t i = 0; i < 4 && i < lock.size(); ++i) clean[i] = lock[i] == '1' ? '1' : '0';
    return clean;
}

// Compared as a float first: a side beyond an int's range must not reach the conversion.
int Side(float value, int largest) {
    // NaN, either infinity and anything below 1 become a side of 1. Other values are rounded and
    // capped: 5.5 gives 6, and 64.4 with a largest of 64 gives 64.
    if (!std::isfinite(value) || value < 1) return 1;
    if (value >= static_cast<float>(largest)) return largest;
    return static_cast<int>(std::lround(value));
}

// Six significant digits at most, so a huge side stays short in a message: 3000000000 reads
// "3e+09".
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

} // namespace

bool HoldCodes::Knows(int code) const {
    return IsHoldCode(code) || std::find(mapped.begin(), mapped.end(), code) != mapped.end();
}

HoldCodes KnownHoldCodes(const engine::Resources& resources) {
    // Only the rows' codes matter here; the climbing rules read the rest of each row.
    HoldCodes codes;
    const auto text = resources.LoadText("holdMapping");
    if (!text) return codes;
    // With exceptions turned off, malformed text gives a discarded value. That is not an array, so
    // the next line returns the empty list.
    const nlohmann::json rows = nlohmann::json::parse(*text, nullptr, false);
    if (!rows.is_array()) return codes;
    for (const nlohmann::json& row : rows) {
        // A row that is not an object gets the end iterator, so it is skipped just like an object
        // without the key.
        const auto id = row.is_object() ? row.find("holdID") : row.end();
        // The type is tested before the value is read, and the range before it is narrowed to int.
        // Otherwise 4294967301 could turn into code 5.
        if (id != row.end() && id->is_number_integer() && id->get<long long>() >= 0 &&
            id->get<long long>() <= std::numeric_limits<int>::max())
            codes.mapped.push_back(static_cast<int>(id->get<long long>()));
    }
    return codes;
}

// Half a cell of slack leaves 64.4 to the later steps, which round it or refuse it as not whole,
// while 64.6 is refused here. The absolute value makes -3000 too large as well.
std::string RouteSizeProblem(const RouteContent& route) {
    // False for a side that is not a number: the checks after this one name that.
    const auto beyond = [](float side, int largest) { return std::fabs(side) > static_cast<float>(largest) + 0.5f; };
    for (const engine::Vector2 size : {route.routeData.dimensions, route.holdsData.dimensions})
        if (beyond(size.x, kMaxRouteWidth) || beyond(size.y, kMaxRouteHeight))
            return "dimensions " + Number(size.x) + " x " + Number(size.y) + " are larger than the " +
                   std::to_string(kMaxRouteWidth) + " x " + std::to_string(kMaxRouteHeight) + " cells a route may have";
    return "";
}

bool CheckRouteContent(const RouteContent& content, std::string& problem, const HoldCodes& codes) {
    return Check(content, true, codes, problem);
}

// The count is settled first because the last message reads goals 0 to 2. Equal neighbours are
// accepted: 12 10 10 passes, 10 12 8 does not.
bool CheckRouteEntry(const RouteMetadata& entry, std::string& problem) {
    if (!IsSafeRouteId(entry.routeID)) return Fail(problem, "routeID: the id cannot name a route file");
    const std::vector<int>& goals = entry.moveGoals;
    if (goals.size() != 3)
        return Fail(problem, "moveGoals: " + std::to_string(goals.size()) + " star goals, expected three");
    for (size_t i = 0; i < goals.size(); ++i)
        if (goals[i] < 1 || goals[i] > kMaxMoveGoal)
            return Fail(problem, "moveGoals[" + std::to_string(i) + "]: " + std::to_string(goals[i]) +
                                     " moves, expected 1 to " + std::to_string(kMaxMoveGoal));
    // Star i is shown beside goal i: the first star is the easiest to earn.
    if (!std::is_sorted(goals.rbegin(), goals.rend()))
        return Fail(problem, "moveGoals: " + std::to_string(goals[0]) + " " + std::to_string(goals[1]) + " " +
                                 std::to_string(goals[2]) + " are not loosest first");
    return true;
}

bool CheckAreaEntry(const AreaMetadata& area, std::string& problem) {
    if (area.unlockPoints < 0 || area.unlockPoints > kMaxUnlockPoints)
        return Fail(problem, "unlockPoints: " + std::to_string(area.unlockPoints) + ", expected 0 to " +
                                 std::to_string(kMaxUnlockPoints));
    return true;
}

// Works on a local route and moves it to `out` as the last step, which is how each failure leaves
// `out` untouched. Passing `fixes` both turns on the repair and relaxes the check; a null pointer
// means the strict check of a finished route.
bool ReadRouteText(const std::string& text, const std::string& routeID, RouteContent& out, std::string& problem,
                   std::vector<std::string>* fixes, const HoldCodes& codes) {
    RouteContent route;
    if (!ParseRouteContent(text, route, problem)) return false;
    if (fixes) {
        // A size no route has is not an author's slip that rounding could mend.
        if (std::string tooBig = RouteSizeProblem(route); !tooBig.empty()) return Fail(problem, tooBig);
        *fixes = RepairRoute(route);
    }
    if (!Check(route, !fixes, codes, problem)) return false;
    // An empty `routeID` skips this test, for callers that do not know the name beforehand.
    if (!routeID.empty() && route.routeData.routeID != routeID)
        return Fail(problem, "the route file names the route '" + route.routeData.routeID + "'");
    out = std::move(route);
    return true;
}

// The id is tested before it becomes part of a path. The null `fixes` below asks for the strict
// check, so a file the editor can still open may be refused here.
bool LoadRouteFile(const engine::Resources& resources, const std::string& routeID, RouteContent& out,
                   std::string& problem) {
    if (!IsSafeRouteId(routeID)) return Fail(problem, "route id '" + routeID + "': the id cannot name a route file");
    const std::string file = "routes/" + routeID + ".json";
    std::string why;
    const std::optional<std::string> text = resources.LoadText("routes/" + routeID, &why);
    if (!text) return Fail(problem, file + ": " + why);
    if (!ReadRouteText(*text, routeID, out, why, nullptr, KnownHoldCodes(resources)))
        return Fail(problem, file + ": " + why);
    return true;
}

// The order matters: the dimensions are settled first, as both arrays are sized from them, and the
// start and top are looked for last, in the codes as they finally stand.
std::vector<std::string> RepairRoute(RouteContent& route) {
    std::vector<std::string> fixes;
    RouteRuntime& data = route.routeData;
    HoldDataRuntime& holds = route.holdsData;
    // Kept so the hold grid can be compared with the size as it was read: when both records say
    // 5.5 x 10, the rounding is reported once, not twice.
    const engine::Vector2 was = data.dimensions;
    const int width = Side(data.dimensions.x, kMaxRouteWidth), height = Side(data.dimensions.y, kMaxRouteHeight);
    const engine::Vector2 size{static_cast<float>(width), static_cast<float>(height)};
    if (!(was == size))
        fixes.push_back("dimensions " + Number(was.x) + " x " + Number(was.y) + " made " + std::to_string(width) +
                        " x " + std::to_string(height));
    if (!(holds.dimensions == size)) {
        if (!(holds.dimensions == was)) fixes.push_back("the hold grid's dimensions made the route's");
        holds.dimensions = size;
    }
    data.dimensions = size;
    const size_t cells = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (holds.holdArrayFlat.size() != cells) {
        fixes.push_back("hold array of " + std::to_string(holds.holdArrayFlat.size()) + " entries made " +
                        std::to_string(cells) + (holds.holdArrayFlat.size() < cells ? " (bare wall added)" : ""));
        // Entries run from the lowest row up, so added bare wall lands at the upper end and
        // surplus entries are cut from there. A 2 x 5 route with 8 entries gains two zeros.
        holds.holdArrayFlat.resize(cells, 0);
    }
    int negative = 0;
    for (int& code : holds.holdArrayFlat)
        if (code < 0) {
            code = 0;
            ++negative;
        }
    if (negative) fixes.push_back(std::to_string(negative) + " negative hold codes made bare wall");
    // Having no lock array is legal, so filling an empty one is not reported as a fix.
    if (holds.lockArrayFlat.size() != cells) {
        if (!holds.lockArrayFlat.empty())
            fixes.push_back("lock array of " + std::to_string(holds.lockArrayFlat.size()) + " entries made " +
                            std::to_string(cells));
        holds.lockArrayFlat.resize(cells, "0000");
    }
    int odd = 0;
    for (std::string& lock : holds.lockArrayFlat) {
        const std::string clean = CleanLock(lock);
        // Shorter ways of writing "no side set" are padded silently. "10" does count, since it
        // becomes "1000".
        if (clean != lock && !lock.empty() && lock != "0" && lock != "00" && lock != "000") ++odd;
        lock = clean;
    }
    if (odd) fixes.push_back(std::to_string(odd) + " lock strings made four sides of 0 or 1");
    if (holds.routeID != data.routeID) {
        fixes.push_back("the hold grid's id '" + holds.routeID + "' made '" + data.routeID + "'");
        holds.routeID = data.routeID;
    }
    // These two are reported without changing the route, because only the author can say where the
    // holds belong.
    const auto& codes = holds.holdArrayFlat;
    if (std::find(codes.begin(), codes.end(), CodeNumber(HoldCode::Start)) == codes.end())
        fixes.push_back("still: no start hold (code 7); the hands start at (0, 1)");
    if (std::find(codes.begin(), codes.end(), CodeNumber(HoldCode::Top)) == codes.end())
        fixes.push_back("still: no top hold (code 6)");
    return fixes;
}

} // namespace topout
