#pragma once

#include "game/content/ContentRecords.h"
#include "game/solver/RouteSolver.h"

#include <string>
#include <vector>

namespace engine {
class Resources;
}

// The player's own routes and the routes friends share by a code. They live in a content
// folder of their own (the data folder in the game, a project's "Assets/Levels" for the command
// line): "routes/<id>.json" beside a "metadataFile.json" that keeps their names, areas and star
// goals. Never in the packaged assets.

namespace topout {

// The routes of the folder, in the order they were made: catalogue entries whose file is there.
// A catalogue that cannot be read lists none and says why in `problem` (it is never written over).
std::vector<RouteMetadata> ListOwnRoutes(const std::string& contentDir, std::string* problem = nullptr);

// Takes a route out of the folder: its file and its entry. False with `problem` when either
// cannot be written.
bool DeleteOwnRoute(const std::string& contentDir, const std::string& routeID, std::string& problem);

// A free id for a new route, "my_route_N" with the lowest N not taken here or by `taken`.
std::string FreeOwnRouteId(const std::string& contentDir, const std::vector<std::string>& taken,
                           const std::string& stem = "my_route_");

// The id a shared route is added under when none is given: the same code gives the same id.
std::string SharedRouteId(const std::string& code);

// A code read into a route that can be climbed: decoded, proven by the solver (without jumps
// when it can be, else with them, and then in the first area where jumps are open), given a
// name from its id and star goals from its optimum.
struct SharedRoute {
    RouteContent content;
    RouteMetadata entry;
    SolveResult verdict;
};
// False with `problem`, one sentence for the player, when the code is refused: anything
// DecodeShareCode refuses, and a route the solver proves cannot be topped. `rules` are the
// game's (whether jumps are open is tried both ways).
bool ReadSharedRoute(const std::string& code, const std::string& routeID, const SolverRules& rules,
                     SharedRoute& route, std::string& problem);

// Writes a route read from a code into the folder (the route file and its entry, together).
bool WriteSharedRoute(const std::string& contentDir, const SharedRoute& route,
                      const std::vector<AreaMetadata>& areas, std::string& problem);

} // namespace topout
