#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/DataAsset.h"
#include "game/content/ContentRecords.h"
#include "game/core/AreaIds.h"

#include <string>
#include <vector>

namespace topout {

// The route being edited and the editor's selection. Lives for the whole run; the game never
// reads it.
class RouteEditorData : public engine::DataAsset {
public:
    engine::Vector2 selectedHold;
    int selectedHoldType = 0;
    std::string selectedLockType = "0000";
    engine::Vector2 selectedDimensions{10, 10};
    std::string routeID = "new_route";
    bool canTop = false;
    RouteContent currentRoute;
    // Always the records of `currentRoute`.
    RouteRuntime* const currentRouteData = &currentRoute.routeData;
    HoldDataRuntime* const currentHoldsData = &currentRoute.holdsData;

    // What the catalogue says of the route, kept beside the file while editing.
    std::string sceneID = areas::kAlpine;
    std::vector<int> moveGoals;

    RouteEditorData() { CreateNewRoute(); }
    RouteEditorData(const RouteEditorData&) = delete;
    RouteEditorData& operator=(const RouteEditorData&) = delete;

    // A blank route of `selectedDimensions`: bare wall, no locks, id "new_route".
    void CreateNewRoute();
    // Loads a route file's text for editing. False (and nothing changed) when it cannot be
    // read; otherwise `fixes` lists what had to be repaired (see RepairRoute).
    bool ImportRoute(const std::string& text, std::vector<std::string>& fixes, std::string& error);
    // Writes the route file into a content folder (a project's "Assets/Levels", or the data
    // folder for the player's own routes) atomically, logs "wrote <id> to <path>" and updates
    // the route's catalogue entry there. False with `error` when the id is refused or a
    // file cannot be written.
    bool ExportRoute(const std::string& contentDir, const std::vector<AreaMetadata>& areas, std::string& error);
    // Selects a cell and reads its code and lock; a cell outside the grid changes nothing.
    void PickHold(int x, int y);
    // Writes the selected code and lock into the selected cell.
    void UpdateHold();
    // A new size, keeping the holds that still fit where they were (bottom-left anchored).
    bool Resize(int width, int height);

    // The route's catalogue entry as it would be exported.
    RouteMetadata CatalogueEntry() const;
    int Width() const { return static_cast<int>(selectedDimensions.x); }
    int Height() const { return static_cast<int>(selectedDimensions.y); }
};

} // namespace topout
