#include "app/EditorStart.h"

#include "app/CommandLine.h"
#include "engine/scene/Runtime.h"
#include "game/editor/EditorLaunch.h"
#include "game/editor/RouteProject.h"
#include "scenes/EditorScene.h"
#include "scenes/Scenes.h"

namespace app {

std::string ContentDirFor(const ShellOptions& options) {
    return options.edit ? topout::ProjectContentDir(options.project) : options.contentDir;
}

std::string FirstScene(engine::Runtime& runtime, const ShellOptions& options) {
    if (!options.edit) return scenes::kStartScene;
    auto& launch = runtime.Asset<topout::EditorLaunch>("EditorLaunch");
    launch.projectDir = options.project;
    launch.routeID = options.editRoute;
    scenes::RegisterEditorScene(runtime);
    return scenes::kEditorScene;
}

} // namespace app
