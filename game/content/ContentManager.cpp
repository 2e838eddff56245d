/*
 * Loads the catalogue, groups its routes by area and answers look-ups by scanning the result.
 * Start leads to LoadContent, which parses the catalogue, drops clashing entries and only then
 * builds the per-area lists. Route files take a separate path: ReadRouteFile loads the text on
 * each call, but with a manager running it parses and checks it only when it differs from the text
 * kept under that name. Both paths report failure as false plus a message that begins with the
 * file name.
 */
#include "game/content/ContentManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/store/Resources.h"
#include "game/content/ContentJson.h"
#include "game/content/ProgressManager.h"
#include "game/content/RouteFileCheck.h"
#include "game/core/EventManager.h"

#include <algorithm>

namespace topout {

engine::Ref<ContentManager> ContentManager::contentManager;

ContentManager* ContentManager::instance() {
    return engine::LocateInstance(contentManager, "ContentManager");
}

void ContentManager::Start() {
    currentArea = kFirstArea;
    LoadContent();
}

void ContentManager::LoadContent() {
    ContentManager* self = instance();
    if (!self) return;
    // Everything is emptied before the read, so a failed load leaves no areas or routes rather
    // than the previous ones. Dropping parsedRoutes also makes each route file parse afresh after
    // a reload.
    self->routeMetadata = Metadata{};
    self->routesByArea.clear();
    self->parsedRoutes.clear();

    std::string problem;
    if (!ReadCatalogue(engine::Runtime::Current().resources(), self->routeMetadata, problem)) {
        engine::Log::Error("ContentManager: " + problem + "; there are no areas or routes");
        EventManager::TriggerEvent(EventManager::POPUP_MESSAGE,
                                   "The list of routes could not be read; there are no routes to climb");
        return;
    }
    // Has to come before the grouping: routesByArea holds copies, so a route erased afterwards
    // would still be in its area's list.
    self->RefuseClashes();
    for (const AreaMetadata& area : self->routeMetadata.areas) {
        // A repeated area identifier keeps its first list; both would hold the same routes.
        if (self->routesByArea.count(area.sceneID)) continue;
        // Indexing creates the entry even if no route matches, so an area without routes yields an
        // empty list while an unknown area yields nullptr from GetRoutesForArea.
        std::vector<RouteMetadata>& list = self->routesByArea[area.sceneID];
        for (const RouteMetadata& route : self->routeMetadata.routes)
            if (route.sceneID == area.sceneID) list.push_back(route);
    }
}

void ContentManager::RefuseClashes() {
    std::vector<AreaMetadata>& areas = routeMetadata.areas;
    std::erase_if(areas, [this](const AreaMetadata& area) {
        const bool builtIn = std::find(builtInScenes.begin(), builtInScenes.end(), area.sceneID) != builtInScenes.end();
        if (builtIn)
            engine::Log::Warning("ContentManager: area \"" + area.sceneID +
                                 "\" is refused: the game has a scene of its own by that name");
        return builtIn;
    });
    // Kept outside the lambda and captured by reference, because the algorithm may copy its
    // predicate and each copy must see the same ids.
    std::unordered_map<std::string, std::string> areaOf;
    std::erase_if(routeMetadata.routes, [&areaOf](const RouteMetadata& route) {
        // try_emplace leaves an existing entry alone, so for ids a, b, a the third route is erased
        // and `first` still names the area of the one that stays.
        const auto [first, added] = areaOf.try_emplace(route.routeID, route.sceneID);
        if (!added)
            engine::Log::Warning("ContentManager: route \"" + route.routeID + "\" of area \"" + route.sceneID +
                                 "\" is refused: area \"" + first->second + "\" already has a route of that id");
        return !added;
    });
}

namespace {

// Resource names leave out the ".json" the file carries; messages name the file.
std::string FileOf(const std::string& name) { return name + ".json"; }

// A route file is read in full, then checked to be a route that can be played.
bool ParseRoute(const std::string& text, RouteContent& out, std::string& error) {
    // Parsing can succeed and the check still fail, so the result is built in a local and moved to
    // `out` only after both pass; otherwise a refused route would overwrite the caller's record.
    RouteContent content;
    if (!ParseRouteContent(text, content, error) || !CheckRouteContent(content, error)) return false;
    out = std::move(content);
    return true;
}

template <class Record>
bool ReadContent(const engine::Resources& resources, const std::string& name, Record& out, std::string& problem,
                 bool (*parse)(const std::string&, Record&, std::string&)) {
    const std::optional<std::string> text = resources.LoadText(name);
    if (!text) {
        problem = FileOf(name) + ": not found";
        return false;
    }
    std::string error;
    if (!parse(*text, out, error)) {
        problem = FileOf(name) + ": " + error;
        return false;
    }
    return true;
}

} // namespace

bool ContentManager::ReadCatalogue(const engine::Resources& resources, Metadata& out, std::string& problem) {
    return ReadContent(resources, kCatalogueResource, out, problem, &ParseMetadata);
}

bool ContentManager::ReadRouteFile(const engine::Resources& resources, const std::string& name, RouteContent& out,
                                   std::string& problem) {
    // Reads the reference directly rather than through instance(), since having no manager is an
    // accepted case here: the file is then simply parsed on every call.
    ContentManager* self = contentManager.Get();
    if (!self) return ReadContent(resources, name, out, problem, &ParseRoute);
    std::optional<std::string> text = resources.LoadText(name);
    if (!text) {
        problem = FileOf(name) + ": not found";
        return false;
    }
    const auto kept = self->parsedRoutes.find(name);
    // The whole text is compared, so an edited file is noticed at the cost of a load and a
    // comparison. The caller receives a copy, and changing its holds does not alter the kept
    // record.
    if (kept != self->parsedRoutes.end() && kept->second.text == *text) {
        out = kept->second.content;
        return true;
    }
    RouteContent content;
    std::string error;
    // A text that fails is not stored; an earlier entry under this name stays, and matches again
    // only if its exact text comes back.
    if (!ParseRoute(*text, content, error)) {
        problem = FileOf(name) + ": " + error;
        return false;
    }
    // The copy must precede the move below, which leaves `content` without its data.
    out = content;
    self->parsedRoutes[name] = {std::move(*text), std::move(content)};
    return true;
}

// The parsed content is discarded here, but with a manager running it stays in parsedRoutes, so
// the next read of the unchanged file skips the parse.
bool ContentManager::ConfirmRouteFile(const std::string& routeID) {
    RouteContent content;
    std::string problem;
    if (ReadRouteFile(engine::Runtime::Current().resources(), RouteFileName(routeID), content, problem)) return true;
    ReportUnplayable(routeID, problem);
    return false;
}

void ContentManager::ReportUnplayable(const std::string& routeID, const std::string& problem) {
    engine::Log::Error("route " + routeID + " cannot be played: " + problem);
    // The look-up may fail or give an empty display name; the player then sees the identifier. The
    // technical problem goes to the log only.
    const RouteMetadata* route = GetRoute(routeID);
    const std::string name = route && !route->displayName.empty() ? route->displayName : routeID;
    EventManager::TriggerEvent(EventManager::POPUP_MESSAGE, name + " cannot be played: its route file cannot be read");
}

std::vector<std::string> ContentManager::GetAreaIds() {
    std::vector<std::string> ids;
    if (const ContentManager* self = instance())
        for (const AreaMetadata& area : self->routeMetadata.areas)
            ids.push_back(area.sceneID);
    return ids;
}

const AreaMetadata* ContentManager::GetArea(const std::string& areaID) {
    const ContentManager* self = instance();
    if (!self) return nullptr;
    for (const AreaMetadata& area : self->routeMetadata.areas)
        if (area.sceneID == areaID) return &area;
    return nullptr;
}

std::optional<std::string> ContentManager::GetAreaNameForRoute(const std::string& routeID) {
    const RouteMetadata* route = GetRoute(routeID);
    if (!route) return std::nullopt;
    return route->sceneID;
}

const RouteMetadata* ContentManager::GetRoute(const std::string& routeID) {
    const ContentManager* self = instance();
    if (!self) return nullptr;
    for (const RouteMetadata& route : self->routeMetadata.routes)
        if (route.routeID == routeID) return &route;
    return nullptr;
}

// These are copies of the catalogue's entries, so the same route has a different address here than
// from GetRoute; compare routeID, not pointers.
const std::vector<RouteMetadata>* ContentManager::GetRoutesForArea(const std::string& areaID) {
    const ContentManager* self = instance();
    if (!self) return nullptr;
    const auto it = self->routesByArea.find(areaID);
    return it == self->routesByArea.end() ? nullptr : &it->second;
}

// With an area list a, b, c, where b has 3 stars and c has 2, the route after a is c, and after c
// there is nullptr. Routes before the current one are not considered, even if unfinished.
const RouteMetadata* ContentManager::GetNextRoute(const std::string& currentRoute) {
    if (currentRoute.empty()) return GetRoute(kFirstRoute);
    const std::optional<std::string> area = GetAreaNameForRoute(currentRoute);
    if (!area) return nullptr;
    const std::vector<RouteMetadata>* list = GetRoutesForArea(*area);
    if (!list) return nullptr;
    // If the current route is not in the list, p ends at size(), the loop below does not run and
    // the result is nullptr.
    size_t p = 0;
    while (p < list->size() && (*list)[p].routeID != currentRoute)
        ++p;
    // Without a progress keeper no route has stars yet (its absence is logged by the look-up).
    const ProgressManager* progress = ProgressManager::instance();
    for (size_t i = p + 1; i < list->size(); ++i) {
        // A route with no star entry counts as unfinished, just like one below 3.
        const int* stars = progress ? progress->levelStars.Find((*list)[i].routeID) : nullptr;
        if (!stars || *stars < 3) return &(*list)[i];
    }
    return nullptr;
}

} // namespace topout
