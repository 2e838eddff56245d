/*
 * Reads the listed route files into memory, then hands one route to the shared climbing data and
 * announces it. Files are added before Start, which loads them, picks a route and reports the
 * scene as ready. Routes and hold grids sit in two lists matched by index. Files that fail are
 * remembered with their reason, so a chosen route that is broken gets reported instead of
 * replaced.
 */
#include "game/content/RouteLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/store/Resources.h"
#include "game/content/ClimbingData.h"
#include "game/content/ContentManager.h"
#include "game/core/EventManager.h"

namespace topout {

bool RouteLoader::AddRouteFile(const std::string& routeID) {
    if (routeID.empty()) {
        engine::Log::Info("RouteLoader: refused an empty route id");
        return false;
    }
    if (!IsSafeRouteId(routeID)) {
        engine::Log::Info("RouteLoader: refused route id \"" + routeID +
                          "\": it holds a path separator or \"..\"");
        return false;
    }
    // Stored as a file name; InitRoutes turns it back into an id to read it.
    routeFiles.push_back(ContentManager::RouteFileName(routeID));
    return true;
}

void RouteLoader::InitRoutes() {
    // Starts from empty, so a second call does not append the same routes again.
    allRoutes = RouteContent{};
    unreadable.clear();
    const engine::Resources& resources = engine::Runtime::Current().resources();
    for (const std::string& name : routeFiles) {
        ::topout::RouteContent content;
        std::string problem;
        if (!ContentManager::ReadRouteFile(resources, ContentManager::RouteIdOfFile(name), content, problem)) {
            engine::Log::Warning("RouteLoader: skipped " + problem);
            unreadable[name] = problem;
            continue;
        }
        // Both lists grow together and a skipped file adds to neither: if the second of three
        // files fails, the third has index 1 in both.
        allRoutes.routes.push_back(std::make_shared<RouteRuntime>(std::move(content.routeData)));
        allRoutes.holds.push_back(std::move(content.holdsData));
    }
}

void RouteLoader::StartRoute() {
    if (!climbingData) return;
    const std::string& next = climbingData->nextRouteName;
    if (!next.empty()) {
        for (size_t i = 0; i < allRoutes.routes.size(); ++i) {
            RouteRuntime& route = *allRoutes.routes[i];
            if (route.routeID != next) continue;
            engine::Log::Info("Route " + next + " can be topped: " + (route.canTop ? "True" : "False"));
            routeIndex = static_cast<int>(i);
            climbingData->routeRuntime = allRoutes.routes[i];
            // The holds are attached before the event, so its listeners find the route complete.
            route.holds = allRoutes.holds[i];
            EventManager::TriggerEvent(EventManager::ROUTE_STARTED, next);
            return;
        }
        // The player chose this route: another one in its place would be a climb they did not
        // ask for, and its progress would be recorded.
        const auto broken = unreadable.find(ContentManager::RouteFileName(next));
        if (broken != unreadable.end()) {
            // Clears the route of an earlier climb, and no start is announced.
            climbingData->routeRuntime.reset();
            ContentManager::ReportUnplayable(next, broken->second);
            return;
        }
    }
    // Reached when no route was chosen, or the chosen one is neither loaded nor known as broken.
    if (allRoutes.routes.empty()) return;
    if (routeIndex < 0 || routeIndex >= static_cast<int>(allRoutes.routes.size())) routeIndex = 0;
    const size_t i = static_cast<size_t>(routeIndex);
    climbingData->routeRuntime = allRoutes.routes[i];
    allRoutes.routes[i]->holds = allRoutes.holds[i];
    EventManager::TriggerEvent(EventManager::ROUTE_STARTED, allRoutes.routes[i]->routeID);
}

void RouteLoader::Start() {
    InitRoutes();
    routeIndex = 0;
    StartRoute();
    engine::Runtime& rt = engine::Runtime::Current();
    // Sent even when no route could be started.
    EventManager::TriggerEvent(EventManager::SCENE_CHANGE_COMPLETE,
                               rt.activeScene() ? rt.activeScene()->name : "");
}

} // namespace topout
