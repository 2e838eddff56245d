/*
 * Judges a folder of routes and gives each a line of pass or fail text. CheckContentFolder reads
 * the catalogue, sends the first listing of each route through CheckRoute, then reports route
 * files that no entry names. CheckRoute goes from area to file to rules to solver to star goals
 * and stops at the first failure, so a line names one problem. LoadSolverRules builds the rules
 * that the solver step needs.
 */
#include "game/editor/RouteCheck.h"

#include "engine/store/Resources.h"
#include "game/climbing/ClimbingTuning.h"
#include "game/climbing/grid/HoldMappingTable.h"
#include "game/climbing/rules/ClimbRules.h"
#include "game/content/ContentJson.h"
#include "game/content/RouteFileCheck.h"

#include <algorithm>
#include <set>

namespace topout {

namespace {

std::string Goals(const std::vector<int>& goals) {
    std::string text;
    for (int g : goals) text += (text.empty() ? "" : " ") + std::to_string(g);
    return text;
}

// The route file comes from `resources`, the tuning and hold mapping from `tables`. The line
// starts as a failure and turns ok only at the very end, so an early return has only to set the
// text.
RouteCheckLine CheckRoute(const engine::Resources& resources, const engine::Resources& tables,
                          const Metadata& catalogue, const RouteMetadata& entry) {
    RouteCheckLine line{entry.routeID, false, ""};
    const auto area = std::find_if(catalogue.areas.begin(), catalogue.areas.end(),
                                   [&](const AreaMetadata& a) { return a.sceneID == entry.sceneID; });
    if (area == catalogue.areas.end()) {
        line.text = "its area '" + entry.sceneID + "' is not in the catalogue";
        return line;
    }
    std::string error;
    if (!CheckAreaEntry(*area, error)) {
        line.text = "its area '" + entry.sceneID + "': " + error;
        return line;
    }
    RouteContent route;
    // The same reader the game uses: what it refuses here the game refuses too.
    if (!LoadRouteFile(resources, entry.routeID, route, error)) {
        line.text = error;
        return line;
    }
    const bool jumps = climb_rules::AreaHasJumps(catalogue, entry.sceneID);
    SolverRules rules;
    // The tables are read again for each route, so a broken one fails the line of every route that
    // gets this far instead of the whole folder.
    if (!LoadSolverRules(tables, jumps, rules, error)) {
        line.text = error;
        return line;
    }
    const SolveResult result = SolveRoute(route, rules);
    if (!result.solvable) {
        line.text = result.Verdict() + (jumps ? " (with jumps)" : " (no jumps in " + entry.sceneID + ")");
        return line;
    }
    const std::string verdict = result.Verdict() + (jumps ? " with jumps" : "");
    if (!CheckRouteEntry(entry, error)) {
        line.text = verdict + ", but " + error;
        return line;
    }
    // The smallest goal is the hardest. With goals 22 19 16, an optimum of 16 passes and an
    // optimum of 17 fails, since 16 < 17.
    const int tightest = *std::min_element(entry.moveGoals.begin(), entry.moveGoals.end());
    if (tightest < result.optimum) {
        line.text = verdict + ", but the star goal " + std::to_string(tightest) + " cannot be met; suggested goals " +
                    Goals(SuggestStarGoals(result.optimum));
        return line;
    }
    line.ok = true;
    line.text = verdict + ", goals " + Goals(entry.moveGoals);
    return line;
}

} // namespace

bool LoadSolverRules(const engine::Resources& resources, bool jumps, SolverRules& rules, std::string& error) {
    ClimbingTuning tuning;
    // Tuning is optional: without the text the defaults of ClimbingTuning stand, but a text that
    // does not parse is an error. The hold mapping below is required.
    if (auto text = resources.LoadText("tuning"); text && !ParseTuning(*text, tuning, error)) {
        error = "tuning.json: " + error;
        return false;
    }
    std::vector<ColorToPoint> mapping;
    const auto text = resources.LoadText("holdMapping");
    if (!text) {
        error = "holdMapping.json: not found";
        return false;
    }
    if (!ParseHoldMapping(*text, mapping, error)) {
        error = "holdMapping.json: " + error;
        return false;
    }
    // Assigned only once both texts are read, so a failure leaves the caller's rules as they were.
    rules = SolverRules::From(tuning, std::move(mapping), jumps);
    return true;
}

bool CheckContentFolder(const engine::Resources& resources, const engine::Resources& tables,
                        std::vector<RouteCheckLine>& lines, std::string& error) {
    lines.clear();
    const auto text = resources.LoadText("metadataFile");
    if (!text) {
        error = "no catalogue metadataFile.json";
        return false;
    }
    Metadata catalogue;
    if (!ParseMetadata(*text, catalogue, error)) {
        error = "metadataFile.json: " + error;
        return false;
    }
    std::set<std::string> listed;
    for (const RouteMetadata& entry : catalogue.routes) {
        // A repeated ID gets a failing line and is not solved again. The same set then tells which
        // files have no entry.
        if (!listed.insert(entry.routeID).second) {
            lines.push_back({entry.routeID, false, "listed twice in the catalogue"});
            continue;
        }
        lines.push_back(CheckRoute(resources, tables, catalogue, entry));
    }
    for (const std::string& file : resources.List("routes"))
        if (!listed.count(file)) lines.push_back({file, false, "routes/" + file + ".json has no catalogue entry"});
    return true;
}

} // namespace topout
