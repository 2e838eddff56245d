#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/content/ContentRecords.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace topout {

class CustomGrid;
class HoldObjectData;
class RouteEditorData;
class RouteLoader;
class RouteToggler;

// The author's handle on the route being edited: import a route file, show its grid, save it
// into the project (the route file, its catalogue entry, and the prepared hold objects under
// the scene's "RouteHolder").
class EditorNode : public engine::Component {
public:
    RouteEditorData* editorData = nullptr;
    // The text of the route file to import.
    std::string routeToImport;
    HoldObjectData* holdObjects = nullptr;
    engine::Ref<engine::GameObject> routeHolder;
    RouteLoader* routeLoader = nullptr;
    RouteToggler* routeToggler = nullptr;
    CustomGrid* customGrid = nullptr;

    // Where saving writes: a project folder, or a content folder itself (the player's data
    // folder) when `contentDir` is set; and the areas a new catalogue starts with.
    std::string projectDir;
    std::string contentDir;
    std::vector<AreaMetadata> areas;
    // What the last import repaired, or why the last import or save failed.
    std::vector<std::string> fixes;
    std::string problem;

    bool ImportRoute();
    void ShowGrid();
    bool SaveHolds();
    std::string ContentDir() const;

protected:
    void OnEnable() override;
};

} // namespace topout
