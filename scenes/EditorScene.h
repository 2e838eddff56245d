#pragma once

#include "game/editor/EditorLaunch.h"

namespace engine {
class Runtime;
}

namespace scenes {

// The route editor: the grid being edited on one side, the route's settings, the solver's
// verdict and the editing buttons on the other. It opens the route of the "EditorLaunch" asset.
inline constexpr const char* kEditorScene = topout::EditorLaunch::kScene;

void RegisterEditorScene(engine::Runtime& runtime);

} // namespace scenes
