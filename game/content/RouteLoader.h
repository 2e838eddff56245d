#pragma once

#include "engine/scene/Component.h"
#include "game/content/ContentRecords.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace topout {

class ClimbingData;

// The route files of one area scene: parsed when the scene starts, the chosen one (or, with
// none chosen, the scene's first) becomes the route being played. A chosen route whose file
// cannot be read is never stood in for by another: the player is told and nothing starts.
class RouteLoader : public engine::Component {
public:
    // Parsed route files: entry i of both lists comes from the i-th file that could be read.
    struct RouteContent {
        std::vector<std::shared_ptr<RouteRuntime>> routes;
        std::vector<HoldDataRuntime> holds;
    };

    // Resource names of the route files, "routes/<routeID>", in the order of the area's list.
    std::vector<std::string> routeFiles;
    RouteContent allRoutes;
    // Route files that could not be read: resource name -> what is wrong with it.
    std::map<std::string, std::string> unreadable;
    ClimbingData* climbingData = nullptr;
    int routeIndex = 0;

    // Appends "routes/<routeID>" to routeFiles. An empty identifier, or one that could leave the
    // routes folder (a path separator or ".."), is refused with a log line.
    bool AddRouteFile(const std::string& routeID);

    void InitRoutes();
    void StartRoute();

protected:
    void Start() override;
};

} // namespace topout
