/*
 * Holds the route being edited and moves it between memory, the route file and the catalogue.
 * CreateNewRoute and ImportRoute fill currentRoute and the editor's own fields beside it, such as
 * the ID, the goals and the picked cell. Edits of a cell go through a pair of calls: PickHold
 * copies its code and lock out, and UpdateHold writes both back. ExportRoute copies the ID, goals
 * and finish into the route before it writes the file and the catalogue entry.
 */
#include "game/editor/RouteEditorData.h"

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "game/content/ContentJson.h"
#include "game/editor/RouteProject.h"

#include <algorithm>
#include <filesystem>

namespace topout {

namespace {

const char* const kNewRoute = "new_route";

} // namespace

void RouteEditorData::CreateNewRoute() {
    canTop = false;
    routeID = kNewRoute;
    const int width = static_cast<int>(selectedDimensions.x), height = static_cast<int>(selectedDimensions.y);
    // The sides are checked before the cast, since a negative one would turn into a huge size. An
    // 8 x 12 grid gets 96 cells, a side of zero or less gets none.
    const size_t cells = width > 0 && height > 0 ? static_cast<size_t>(width) * static_cast<size_t>(height) : 0;
    currentRoute = {};
    currentRoute.routeData.routeID = kNewRoute;
    currentRoute.routeData.dimensions = selectedDimensions;
    currentRoute.holdsData.routeID = kNewRoute;
    currentRoute.holdsData.dimensions = selectedDimensions;
    currentRoute.holdsData.holdArrayFlat.assign(cells, 0);
    currentRoute.holdsData.lockArrayFlat.assign(cells, "0000");
    moveGoals.clear();
    selectedHold = {0, 0};
    selectedHoldType = 0;
    selectedLockType = "0000";
}

bool RouteEditorData::ImportRoute(const std::string& text, std::vector<std::string>& fixes, std::string& error) {
    // Read into a local first, so a text that is refused leaves the open route untouched.
    RouteContent parsed;
    if (!ReadRouteText(text, "", parsed, error, &fixes)) return false;
    currentRoute = std::move(parsed);
    selectedDimensions = currentRoute.routeData.dimensions;
    routeID = currentRoute.routeData.routeID;
    canTop = currentRoute.routeData.canTop;
    moveGoals = currentRoute.routeData.starMoves;
    // Comes after the new route is in place, so that the picked code and lock are those of its
    // first cell and not left over from the old route.
    PickHold(0, 0);
    return true;
}

bool RouteEditorData::ExportRoute(const std::string& contentDir, const std::vector<AreaMetadata>& areas,
                                  std::string& error) {
    // Checked before anything is written, because the ID becomes part of the file's path.
    if (std::string problem = RouteIdProblem(routeID); !problem.empty()) {
        error = problem;
        return false;
    }
    currentRoute.routeData.canTop = canTop;
    currentRoute.routeData.routeID = routeID;
    // The hold grid names its route too, so the file reads back without a repair.
    currentRoute.holdsData.routeID = routeID;
    currentRoute.routeData.starMoves = moveGoals;
    const std::string path = ContentRoutePath(contentDir, routeID);
    // The route file and its catalogue entry go together: when the catalogue cannot be
    // written, the route file is put back as it was.
    std::string before;
    const bool existed = engine::FileExists(path) && engine::ReadWholeFile(path, before);
    if (!WriteRouteFile(path, currentRoute, error)) return false;
    if (!UpdateContentCatalogue(contentDir, CatalogueEntry(), areas, error)) {
        // The outcome of putting the file back is dropped, so `error` keeps the catalogue's
        // reason. The error_code form of remove reports a failure without throwing.
        std::string ignored;
        std::error_code gone;
        if (existed)
            engine::WriteFileAtomic(path, before, &ignored);
        else
            std::filesystem::remove(path, gone);
        return false;
    }
    engine::Log::Info("wrote " + routeID + " to " + path);
    return true;
}

void RouteEditorData::PickHold(int x, int y) {
    engine::Log::Info(std::to_string(x) + " " + std::to_string(y));
    // A cell outside the grid leaves the earlier pick as it was.
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    selectedHold = {static_cast<float>(x), static_cast<float>(y)};
    selectedHoldType = currentHoldsData->GetHoldType(x, y);
    selectedLockType = currentHoldsData->GetLockType(x, y);
}

void RouteEditorData::UpdateHold() {
    const int x = static_cast<int>(selectedHold.x), y = static_cast<int>(selectedHold.y);
    currentHoldsData->UpdateHoldType(x, y, selectedHoldType);
    currentHoldsData->UpdateLockType(x, y, selectedLockType);
}

bool RouteEditorData::Resize(int width, int height) {
    if (!IsAuthorGridSize(width, height)) return false;
    // A copy is needed because `holds` below refers to the same grid, which is cleared before the
    // old cells are carried over.
    const HoldDataRuntime old = currentRoute.holdsData;
    const int oldWidth = Width(), oldHeight = Height();
    const size_t cells = static_cast<size_t>(width) * static_cast<size_t>(height);
    HoldDataRuntime& holds = currentRoute.holdsData;
    holds.holdArrayFlat.assign(cells, 0);
    holds.lockArrayFlat.assign(cells, "0000");
    for (int y = 0; y < height && y < oldHeight; ++y)
        for (int x = 0; x < width && x < oldWidth; ++x) {
            // The index of a cell depends on the width, so each is moved on its own: going from
            // width 4 to 6, cell (1, 2) moves from 2 * 4 + 1 = 9 to 2 * 6 + 1 = 13. Cells beyond
            // the new size are dropped.
            const size_t from = static_cast<size_t>(y * oldWidth + x), to = static_cast<size_t>(y * width + x);
            // The old arrays may be shorter than their dimensions say; a cell missing there keeps
            // code 0 and lock "0000".
            if (from < old.holdArrayFlat.size()) holds.holdArrayFlat[to] = old.holdArrayFlat[from];
            if (from < old.lockArrayFlat.size() && !old.lockArrayFlat[from].empty())
                holds.lockArrayFlat[to] = old.lockArrayFlat[from];
        }
    selectedDimensions = {static_cast<float>(width), static_cast<float>(height)};
    holds.dimensions = selectedDimensions;
    currentRoute.routeData.dimensions = selectedDimensions;
    // Runs once the new dimensions are set. A pick at (7, 3) moves to (4, 3) when the width
    // shrinks to 5, and its code and lock are read again.
    PickHold(std::min(static_cast<int>(selectedHold.x), width - 1), std::min(static_cast<int>(selectedHold.y), height - 1));
    return true;
}

RouteMetadata RouteEditorData::CatalogueEntry() const {
    RouteMetadata entry;
    entry.routeID = routeID;
    entry.sceneID = sceneID;
    // The catalogue shows the route's ID when it has no name.
    entry.displayName = currentRoute.routeData.routeName.empty() ? routeID : currentRoute.routeData.routeName;
    entry.grade = currentRoute.routeData.grade;
    entry.moveGoals = moveGoals;
    return entry;
}

} // namespace topout
