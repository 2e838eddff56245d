/*
 * Manages the routes in a player's content folder and takes in routes from share codes. A shared
 * route passes through two steps: ReadSharedRoute decodes it, solves it and fills its catalogue
 * entry without touching the disk, then WriteSharedRoute saves the result through the route
 * editor's own export. Listing and deleting work from the same catalogue and route files.
 */
#include "game/editor/PlayerRoutes.h"

#include "engine/store/AtomicFile.h"
#include "game/content/ContentJson.h"
#include "game/content/ShareCode.h"
#include "game/core/AreaIds.h"
#include "game/editor/RouteEditorData.h"
#include "game/editor/RouteProject.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace topout {

std::vector<RouteMetadata> ListOwnRoutes(const std::string& contentDir, std::string* problem) {
    Metadata catalogue;
    std::string why;
    std::vector<RouteMetadata> routes;
    // No folder means no routes, and is not reported as a problem.
    if (contentDir.empty()) return routes;
    if (!ReadContentCatalogue(contentDir, catalogue, why)) {
        if (problem) *problem = why;
        return routes;
    }
    // The id is checked before a path is built from it; an entry with a bad id or no route file is
    // left out without a message.
    for (const RouteMetadata& entry : catalogue.routes)
        if (RouteIdProblem(entry.routeID).empty() && engine::FileExists(ContentRoutePath(contentDir, entry.routeID)))
            routes.push_back(entry);
    return routes;
}

bool DeleteOwnRoute(const std::string& contentDir, const std::string& routeID, std::string& problem) {
    // The id becomes part of the path removed below, so a bad one is refused before anything is
    // read or changed.
    if (std::string why = RouteIdProblem(routeID); !why.empty()) {
        problem = why;
        return false;
    }
    Metadata catalogue;
    if (!ReadContentCatalogue(contentDir, catalogue, problem)) return false;
    std::erase_if(catalogue.routes, [&](const RouteMetadata& r) { return r.routeID == routeID; });
    std::string why;
    const std::string cataloguePath = ContentCataloguePath(contentDir);
    // The catalogue is written before the file is removed: if this write fails, the route file is
    // still in place.
    if (!engine::WriteFileAtomic(cataloguePath, WriteMetadata(catalogue) + "\n", &why)) {
        problem = cataloguePath + ": " + why;
        return false;
    }
    std::error_code ec;
    const std::string path = ContentRoutePath(contentDir, routeID);
    // Removing a file that does not exist returns false with no error set, which counts as
    // deleted.
    if (!std::filesystem::remove(path, ec) && ec) {
        problem = path + ": " + ec.message();
        return false;
    }
    return true;
}

std::string FreeOwnRouteId(const std::string& contentDir, const std::vector<std::string>& taken,
                           const std::string& stem) {
    // With stem "r", "r1" in `taken` and a route file for "r2", the result is "r3". Looking at the
    // disk as well protects files that `taken` does not mention.
    for (int n = 1;; ++n) {
        const std::string id = stem + std::to_string(n);
        if (std::find(taken.begin(), taken.end(), id) == taken.end() &&
            !engine::FileExists(ContentRoutePath(contentDir, id)))
            return id;
    }
}

std::string SharedRouteId(const std::string& code) {
    // "ABCDEFGH" gives "shared_CDEFGH"; a code of six characters or fewer is used whole. The same
    // code gives the same id each time.
    const std::string tail = code.size() > 6 ? code.substr(code.size() - 6) : code;
    return "shared_" + tail;
}

bool ReadSharedRoute(const std::string& code, const std::string& routeID, const SolverRules& rules,
                     SharedRoute& route, std::string& problem) {
    // What is wrong with the code comes first: an id made from a broken code is broken too.
    SharedRoute read;
    if (!DecodeShareCode(code, routeID, read.content, problem)) return false;
    if (std::string why = RouteIdProblem(routeID); !why.empty()) {
        problem = why;
        return false;
    }
    // The caller's setting for jumps is overridden: the route is tried without them first, and
    // with them only if that fails. The try that succeeds decides the scene, and its optimum sets
    // the star goals.
    SolverRules tried = rules;
    tried.jumps = false;
    read.verdict = SolveRoute(read.content, tried);
    read.entry.sceneID = areas::kAlpine;
    if (!read.verdict.solvable) {
        tried.jumps = true;
        read.verdict = SolveRoute(read.content, tried);
        read.entry.sceneID = areas::kIslandSpikes;
    }
    if (!read.verdict.solvable) {
        problem = "the code's route cannot be climbed: " + read.verdict.reason;
        return false;
    }
    read.entry.routeID = routeID;
    read.entry.displayName = read.content.routeData.routeName;
    read.entry.grade = read.content.routeData.grade;
    read.entry.moveGoals = SuggestStarGoals(read.verdict.optimum);
    // The goals are put in the route data too, so the file and its catalogue entry agree.
    read.content.routeData.starMoves = read.entry.moveGoals;
    route = std::move(read);
    return true;
}

bool WriteSharedRoute(const std::string& contentDir, const SharedRoute& route,
                      const std::vector<AreaMetadata>& areas, std::string& problem) {
    // A catalogue that cannot be read stops it before anything is written.
    Metadata catalogue;
    if (!ReadContentCatalogue(contentDir, catalogue, problem)) return false;
    // A temporary editor record is filled by hand for the export. The id, scene and goals come
    // from the entry, while the dimensions and canTop come from the route's own data.
    RouteEditorData editor;
    editor.currentRoute = route.content;
    editor.selectedDimensions = route.content.routeData.dimensions;
    editor.routeID = route.entry.routeID;
    editor.canTop = route.content.routeData.canTop;
    editor.sceneID = route.entry.sceneID;
    editor.moveGoals = route.entry.moveGoals;
    return editor.ExportRoute(contentDir, areas, problem);
}

} // namespace topout
