/*
 * Loads the route catalogue into one component and answers look-ups about areas, routes and the
 * single climb held outside the catalogue. Loading parses the catalogue, drops refused entries and
 * only then copies the remaining routes into one list per area. Route files are read separately
 * and on demand, and their parsed form is kept so that choosing a route, confirming it and reading
 * it again share one parse. The outside climb is consulted before the catalogue both when looking
 * up a route and when reading its content. The functions are mostly static and work on the shared
 * instance, so LoadContent has to run before the catalogue look-ups find anything.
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

// ReadRouteFile and the outside-climb look-ups use this reference directly instead of instance(),
// so for them a missing manager is an ordinary case with its own result.
engine::Ref<ContentManager> ContentManager::contentManager;

ContentManager* ContentManager::instance() {
    return engine::LocateInstance(contentManager, "ContentManager");
}

void ContentManager::Start() {
    currentArea = kFirstArea;
    LoadContent();
    EventManager::Subscribe(EventManager::ROUTE_SELECTED, this, &ContentManager::OnRouteSelected);
}

// The content read here is thrown away; what counts is the entry ReadRouteFile leaves in
// parsedRoutes. For the outside climb nothing is added, since its content is already held parsed.
void ContentManager::OnRouteSelected(const std::string& routeID) {
    // Whatever is wrong with the file is told when the scene reads it.
    RouteContent content;
    std::string problem;
    ReadRouteFile(engine::Runtime::Current().resources(), routeID, content, problem);
}

// Everything from an earlier load is emptied first, because ReadCatalogue leaves its output alone
// on failure and old areas would otherwise survive a failed reload. The outside climb is not part
// of the catalogue and stays.
void ContentManager::LoadContent() {
    ContentManager* self = instance();
    if (!self) return;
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
    // would still be listed under its area.
    self->RefuseClashes();
    for (const AreaMetadata& area : self->routeMetadata.areas) {
        // A repeated area identifier keeps its first list; both would hold the same routes.
        if (self->routesByArea.count(area.sceneID)) continue;
        // The look-up creates the list even when no route matches, so an area without routes gives
        // an empty list and not nullptr. A route whose sceneID matches no area stays in
        // routeMetadata.routes but in no list; ConfirmRouteFile turns it down.
        std::vector<RouteMetadata>& list = self->routesByArea[area.sceneID];
        for (const RouteMetadata& route : self->routeMetadata.routes)
            if (route.sceneID == area.sceneID) list.push_back(route);
    }
}

// Entries that fail their own check go before ids are compared, so a bad entry cannot claim an id.
// With two routes "a", the first with bad star goals, the first is refused and the second is kept.
void ContentManager::RefuseClashes() {
    std::vector<AreaMetadata>& areas = routeMetadata.areas;
    // The checks `route check` makes: a goal no climb can meet or a threshold past every star
    // would earn or show what play cannot.
    std::erase_if(areas, [](const AreaMetadata& area) {
        std::string problem;
        if (CheckAreaEntry(area, problem)) return false;
        engine::Log::Warning("ContentManager: area \"" + area.sceneID + "\" is refused: " + problem);
        return true;
    });
    std::erase_if(routeMetadata.routes, [](const RouteMetadata& route) {
        std::string problem;
        if (CheckRouteEntry(route, problem)) return false;
        engine::Log::Warning("ContentManager: route \"" + route.routeID + "\" is refused: " + problem);
        return true;
    });
    std::erase_if(areas, [this](const AreaMetadata& area) {
        const bool builtIn = std::find(builtInScenes.begin(), builtInScenes.end(), area.sceneID) != builtInScenes.end();
        if (builtIn)
            engine::Log::Warning("ContentManager: area \"" + area.sceneID +
                                 "\" is refused: the game has a scene of its own by that name");
        return builtIn;
    });
    // Maps each route id to the area of the first route that has it. try_emplace leaves an
    // existing entry alone, so a third route of the same id is also reported against the first
    // one's area. Ids must be unique across areas, not just within one, because GetRoute searches
    // by id alone.
    std::unordered_map<std::string, std::string> areaOf;
    std::erase_if(routeMetadata.routes, [&areaOf](const RouteMetadata& route) {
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

} // namespace

bool ContentManager::ReadCatalogue(const engine::Resources& resources, Metadata& out, std::string& problem) {
    std::string why;
    const std::optional<std::string> text = resources.LoadText(kCatalogueResource, &why);
    if (!text || !ParseMetadata(*text, out, why)) {
        problem = FileOf(kCatalogueResource) + ": " + why;
        return false;
    }
    return true;
}

// The file's text is loaded on every call and only the parsing is saved. A text that fails to
// parse is not remembered, so it is parsed and reported again next time.
bool ContentManager::ReadRouteFile(const engine::Resources& resources, const std::string& routeID, RouteContent& out,
                                   std::string& problem) {
    ContentManager* self = contentManager.Get();
    if (!self) return LoadRouteFile(resources, routeID, out, problem);
    if (const OutsideClimb* outside = GetOutsideClimb(routeID)) {
        out = outside->content;
        return true;
    }
    const std::string name = RouteFileName(routeID);
    std::string why;
    // An id that fails the check is never used to load a resource here; like a missing file it
    // leaves `text` empty, and LoadRouteFile then gives the result and the problem.
    std::optional<std::string> text = IsSafeRouteId(routeID) ? resources.LoadText(name, &why) : std::nullopt;
    if (!text) return LoadRouteFile(resources, routeID, out, problem);
    const auto kept = self->parsedRoutes.find(name);
    if (kept != self->parsedRoutes.end() && kept->second.text == *text) {
        out = kept->second.content;
        return true;
    }
    // Parsed into a local so that a failure leaves both `out` and the previously kept entry
    // untouched.
    RouteContent content;
    if (!ReadRouteText(*text, routeID, content, why, nullptr, KnownHoldCodes(resources))) {
        problem = FileOf(name) + ": " + why;
        return false;
    }
    // The copy must come before the move below, which empties `content`.
    out = content;
    self->parsedRoutes[name] = {std::move(*text), std::move(content)};
    return true;
}

// An id that GetRoute does not know skips the area check and is decided by reading its file alone.
// The outside climb is checked for its area too, since GetRoute finds it.
bool ContentManager::ConfirmRouteFile(const std::string& routeID) {
    // A route of no area has no scene to be climbed in.
    if (const RouteMetadata* route = GetRoute(routeID); route && !GetArea(route->sceneID)) {
        ReportUnplayable(routeID, "its area '" + route->sceneID + "' is not in the catalogue",
                         "its area cannot be found");
        return false;
    }
    RouteContent content;
    std::string problem;
    if (ReadRouteFile(engine::Runtime::Current().resources(), routeID, content, problem)) return true;
    ReportUnplayable(routeID, problem);
    return false;
}

void ContentManager::ReportUnplayable(const std::string& routeID, const std::string& problem,
                                      const std::string& reason) {
    engine::Log::Error("route " + routeID + " cannot be played: " + problem);
    const RouteMetadata* route = GetRoute(routeID);
    const std::string name = route && !route->displayName.empty() ? route->displayName : routeID;
    EventManager::TriggerEvent(EventManager::POPUP_MESSAGE, name + " cannot be played: " + reason);
}

std::vector<std::string> ContentManager::GetAreaIds() {
    std::vector<std::string> ids;
    if (const ContentManager* self = instance())
        for (const AreaMetadata& area : self->routeMetadata.areas)
            ids.push_back(area.sceneID);
    return ids;
}

// With a repeated identifier the first entry wins, the same one whose turn builds the list in
// LoadContent.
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

bool ContentManager::SetFreeClimb(const RouteMetadata& entry, const std::string& routeText, const std::string& page,
                                  std::string& problem) {
    // Checked up front because SetOutsideClimb does nothing without a manager, and this function
    // would then report success with no climb set.
    if (!instance()) {
        problem = "no content manager";
        return false;
    }
    RouteContent content;
    std::string why;
    const engine::Resources& resources = engine::Runtime::Current().resources();
    if (!ReadRouteText(routeText, entry.routeID, content, why, nullptr, KnownHoldCodes(resources)) ||
        !CheckRouteEntry(entry, why)) {
        problem = FileOf(RouteFileName(entry.routeID)) + ": " + why;
        return false;
    }
    SetOutsideClimb({OutsideClimb::Kind::Free, entry, std::move(content), page, page});
    return true;
}

// Replaces the whole climb. Pointers got earlier from GetOutsideClimb, OutsideClimbIn or GetRoute
// then see the new climb's values, so copy what is needed before calling this.
void ContentManager::SetOutsideClimb(OutsideClimb climb) {
    if (ContentManager* self = instance()) self->outsideClimb = std::move(climb);
}

const ContentManager::OutsideClimb* ContentManager::GetOutsideClimb(const std::string& routeID) {
    const ContentManager* self = contentManager.Get();
    return self && self->outsideClimb && self->outsideClimb->entry.routeID == routeID ? &*self->outsideClimb
                                                                                       : nullptr;
}

const RouteMetadata* ContentManager::OutsideClimbIn(const std::string& areaID) {
    const ContentManager* self = contentManager.Get();
    return self && self->outsideClimb && self->outsideClimb->entry.sceneID == areaID ? &self->outsideClimb->entry
                                                                                      : nullptr;
}

bool ContentManager::IsDailyRoute(const std::string& routeID) {
    const OutsideClimb* outside = GetOutsideClimb(routeID);
    return outside && outside->kind == OutsideClimb::Kind::Daily;
}

bool ContentManager::IsFreeClimb(const std::string& routeID) {
    const OutsideClimb* outside = GetOutsideClimb(routeID);
    return outside && outside->kind == OutsideClimb::Kind::Free;
}

// The outside climb hides a catalogue route of the same id. Catalogue results point into
// routeMetadata while GetRoutesForArea hands out copies, so compare routes by routeID and not by
// address.
const RouteMetadata* ContentManager::GetRoute(const std::string& routeID) {
    const ContentManager* self = instance();
    if (!self) return nullptr;
    if (const OutsideClimb* outside = GetOutsideClimb(routeID)) return &outside->entry;
    for (const RouteMetadata& route : self->routeMetadata.routes)
        if (route.routeID == routeID) return &route;
    return nullptr;
}

const std::vector<RouteMetadata>* ContentManager::GetRoutesForArea(const std::string& areaID) {
    const ContentManager* self = instance();
    if (!self) return nullptr;
    const auto it = self->routesByArea.find(areaID);
    return it == self->routesByArea.end() ? nullptr : &it->second;
}

// Looks only at routes after the current one. With a, b and c at 3, 3 and 1 stars, a leads to c; c
// leads to nullptr, even if an earlier route is unfinished. A route its area does not list, such
// as an outside climb, leaves p at the list's size, so the second loop never runs and there is no
// next route.
const RouteMetadata* ContentManager::GetNextRoute(const std::string& currentRoute) {
    if (currentRoute.empty()) return GetRoute(kFirstRoute);
    const std::optional<std::string> area = GetAreaNameForRoute(currentRoute);
    if (!area) return nullptr;
    const std::vector<RouteMetadata>* list = GetRoutesForArea(*area);
    if (!list) return nullptr;
    size_t p = 0;
    while (p < list->size() && (*list)[p].routeID != currentRoute)
        ++p;
    // Without a progress keeper no route has stars yet (its absence is logged by the look-up).
    const ProgressManager* progress = ProgressManager::instance();
    for (size_t i = p + 1; i < list->size(); ++i) {
        const int* stars = progress ? progress->levelStars.Find((*list)[i].routeID) : nullptr;
        // A route with no stars recorded counts as unfinished, the same as one with 0 to 2 stars.
        if (!stars || *stars < 3) return &(*list)[i];
    }
    return nullptr;
}

} // namespace topout
