/*
 * Decides whether a parsed route file can be played and, if not, says why. CheckRouteContent stops
 * at the first failure, and its order matters: the cell count is computed only from dimensions
 * already known to be whole and within the limits, and holds are counted only in a list of the
 * right length. On success problem is left untouched.
 */
#include "game/content/RouteFileCheck.h"

#include "game/content/ContentRecords.h"
#include "game/content/HoldCode.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace topout {

namespace {

std::string Size(engine::Vector2 dimensions) {
    std::ostringstream text;
    text << dimensions.x << " x " << dimensions.y;
    return text.str();
}

// NaN fails the first comparison. Infinity passes both and is refused by the size limit in
// CheckRouteContent.
bool Whole(float cells) { return cells >= 1 && cells == std::trunc(cells); }

bool Fail(std::string& problem, std::string text) {
    problem = std::move(text);
    return false;
}

} // namespace

bool CheckRouteContent(const RouteContent& content, std::string& problem) {
    const engine::Vector2 size = content.routeData.dimensions;
    if (!Whole(size.x) || !Whole(size.y))
        return Fail(problem, "routeData.dimensions: expected whole numbers of cells from 1, got " + Size(size));
    if (size.x > kMaxRouteWidth || size.y > kMaxRouteHeight)
        return Fail(problem, "routeData.dimensions: " + Size(size) + " is larger than the " +
                                 std::to_string(kMaxRouteWidth) + " x " + std::to_string(kMaxRouteHeight) +
                                 " cells a route may have");
    const HoldDataRuntime& holds = content.holdsData;
    // Exact comparison on purpose: both are whole numbers when the file is sound.
    if (holds.dimensions.x != size.x || holds.dimensions.y != size.y)
        return Fail(problem, "holdsData.dimensions: " + Size(holds.dimensions) + " differs from routeData.dimensions " +
                                 Size(size));
    // The limits keep the product at 64 * 512 = 32768 or less, so neither the casts nor the
    // multiplication can overflow. A 5 x 10 route needs 50 entries.
    const size_t cells = static_cast<size_t>(size.x) * static_cast<size_t>(size.y);
    const std::string expected = Size(size) + " = " + std::to_string(cells);
    if (holds.holdArrayFlat.size() != cells)
        return Fail(problem, "holdsData.holdArrayFlat: " + std::to_string(holds.holdArrayFlat.size()) +
                                 " entries, expected " + expected);
    if (!holds.lockArrayFlat.empty() && holds.lockArrayFlat.size() != cells)
        return Fail(problem, "holdsData.lockArrayFlat: " + std::to_string(holds.lockArrayFlat.size()) +
                                 " entries, expected none or " + expected);
    const auto count = [&](HoldCode code) {
        return std::count(holds.holdArrayFlat.begin(), holds.holdArrayFlat.end(), CodeNumber(code));
    };
    // Zero start holds and several are both refused here, with the number found in the message;
    // for top holds only zero is refused.
    if (const auto starts = count(HoldCode::Start); starts != 1)
        return Fail(problem, "holdsData.holdArrayFlat: " + std::to_string(starts) +
                                 " start holds (code 7), expected one");
    if (count(HoldCode::Top) == 0) return Fail(problem, "holdsData.holdArrayFlat: no top hold (code 6)");
    return true;
}

} // namespace topout
