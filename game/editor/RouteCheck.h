#pragma once

#include "game/content/ContentRecords.h"
#include "game/solver/RouteSolver.h"

#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace topout {

// The solver's rules from a content folder's (or the packaged) "tuning" and "holdMapping".
bool LoadSolverRules(const engine::Resources& resources, bool jumps, SolverRules& rules, std::string& error);

struct RouteCheckLine {
    std::string routeID;
    bool ok = false;
    // "optimum 16, goals 22 19 16" or what is wrong.
    std::string text;
};

// Every route of a content folder (its catalogue "metadataFile.json" and its "routes/"): the file
// is readable and names the route, the catalogue lists it in a known area, a top can be reached
// (with jumps where the area has them), its three star goals run from the loosest to the
// tightest and the tightest is at or above the optimum. Route files without a catalogue entry fail too. `content` reads the folder alone;
// `tables` finds the tuning and hold mapping (the folder's own, else the packaged ones). False
// with `error` when the catalogue cannot be read at all.
bool CheckContentFolder(const engine::Resources& content, const engine::Resources& tables,
                        std::vector<RouteCheckLine>& lines, std::string& error);

} // namespace topout
