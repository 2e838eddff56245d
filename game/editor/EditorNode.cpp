/*
 * Connects the route being edited with the scene and the disk. OnEnable finds the scene objects by
 * name, ImportRoute fills the editor's data from text, ShowGrid passes that data to the grid, and
 * SaveHolds exports it and then rebuilds the hold objects under the holder. Failures of the import
 * and the save are logged and left in `problem`.
 */
#include "game/editor/EditorNode.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/content/RouteLoader.h"
#include "game/content/RouteToggler.h"
#include "game/editor/CustomGrid.h"
#include "game/editor/RouteEditorData.h"
#include "game/editor/RouteProject.h"
#include "game/feedback/LockSwitcher.h"
#include "game/visuals/wall/HoldObjectData.h"

#include <vector>

namespace topout {

void EditorNode::OnEnable() {
    engine::Runtime& rt = gameObject().runtime();
    if (engine::GameObject* holder = rt.Find("RouteHolder")) routeHolder = holder->ref();
    if (engine::GameObject* manager = rt.Find("SceneManager")) {
        routeLoader = manager->GetComponentInChildren<RouteLoader>();
        routeToggler = manager->GetComponentInChildren<RouteToggler>();
    }
    // The search starts at the parent, so a grid beside this node is found as well as one below
    // it.
    if (engine::Transform* parent = transform().parent()) customGrid = parent->gameObject().GetComponentInChildren<CustomGrid>();
}

bool EditorNode::ImportRoute() {
    if (!editorData || routeToImport.empty()) return false;
    // Messages of the run before are dropped first, so `fixes` and `problem` speak only of this
    // import.
    fixes.clear();
    problem.clear();
    if (!editorData->ImportRoute(routeToImport, fixes, problem)) {
        engine::Log::Info("import failed: " + problem);
        return false;
    }
    for (const std::string& fix : fixes) engine::Log::Info("import fixed: " + fix);
    return true;
}

void EditorNode::ShowGrid() {
    if (customGrid && editorData) customGrid->LoadRoute(editorData->currentRoute);
}

std::string EditorNode::ContentDir() const { return contentDir.empty() ? ProjectContentDir(projectDir) : contentDir; }

bool EditorNode::SaveHolds() {
    problem.clear();
    // Checked before the export, so without a holder nothing is written to disk.
    if (!routeHolder) {
        engine::Log::Info("No route holder found");
        problem = "No route holder found";
        return false;
    }
    // The export comes before any scene change: when it fails, the hold objects of the last save
    // stay as they were.
    if (!editorData || !editorData->ExportRoute(ContentDir(), areas, problem)) {
        engine::Log::Info("save failed: " + problem);
        return false;
    }
    engine::Runtime& rt = gameObject().runtime();
    const RouteContent& route = editorData->currentRoute;
    // The loop below walks a copy of the child list, so it does not depend on what Destroy does to
    // the holder's own list.
    const std::string& id = route.routeData.routeID;
    // Only the holder's own child of that name: a route must not take an unrelated object with it.
    for (engine::Transform* child : std::vector<engine::Transform*>(routeHolder->transform().children()))
        if (child->gameObject().name == id && !child->gameObject().destroyed()) rt.Destroy(child->gameObject());
    engine::GameObject& routeObject = rt.CreateObject(id);
    routeObject.SetParent(routeHolder.Get());
    HoldDataRuntime holds = route.holdsData;
    const int width = editorData->Width(), height = editorData->Height();
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            const int code = holds.GetHoldType(x, y);
            // Codes below 1 get no object. A code without a template, or a template that returns
            // null, skips its cell too, and the save still succeeds.
            if (code < 1 || !holdObjects) continue;
            const HoldObjectData::Template* make = holdObjects->ReturnObjectByIndex(code);
            engine::GameObject* hold = make ? (*make)(rt) : nullptr;
            if (!hold) continue;
            // One cell is one unit: the hold in column 3, row 7 is placed at (3, 7, 0).
            hold->transform().SetPosition({static_cast<float>(x), static_cast<float>(y), 0});
            hold->SetParent(&routeObject);
            if (auto* locks = hold->GetComponentInChildren<LockSwitcher>()) locks->SetLock(holds.GetLockTypeAsVector(x, y));
        }
    return true;
}

} // namespace topout
