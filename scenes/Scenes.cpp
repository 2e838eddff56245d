#include "scenes/Scenes.h"

#include "engine/scene/Runtime.h"
#include "engine/store/Resources.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/content/ClimbingData.h"
#include "game/content/ContentManager.h"
#include "game/content/RouteFileCheck.h"
#include "game/content/LaunchData.h"
#include "game/content/PersistentObjects.h"
#include "game/content/ProgressManager.h"
#include "game/content/SceneLoader.h"
#include "game/core/EventManager.h"
#include "game/shell/ShellController.h"
#include "game/visuals/quality/CapsQualitySetting.h"
#include "scenes/CameraRig.h"
#include "scenes/DemoRig.h"
#include "scenes/EditorScene.h"
#include "scenes/Scenery.h"
#include "scenes/SoundRig.h"
#include "scenes/Wiring.h"
#include "scenes/menus/MenuPages.h"

#include <algorithm>

namespace scenes {

using namespace topout;

namespace {

// The start scene: the objects that live for the whole run.
void BuildStart(engine::Runtime& rt) {
    ApplyAuthoredContent(rt);
    engine::GameObject& persistent = rt.CreateObject("PersistentObjects");
    persistent.AddComponent<EventManager>();
    persistent.AddComponent<ContentManager>().builtInScenes = {kStartScene, kTitleScene, kEditorScene};
    persistent.AddComponent<ProgressManager>();
    persistent.AddComponent<SceneLoader>();
    // Last: it loads the title scene, which must find the managers above.
    persistent.AddComponent<PersistentObjects>();

    engine::GameObject& shellObject = rt.CreateObject("Shell");
    auto& shell = shellObject.AddComponent<ShellController>();
    shell.climbingData = &rt.Asset<ClimbingData>("ClimbingData");
    shell.timerData = &rt.Asset<HoldTimerData>("HoldTimerData");

    // The graphics level this device is rated for; the player's tier takes over in each area.
    rt.CreateObject("DeviceQuality").AddComponent<CapsQualitySetting>();

    BuildSoundRig(rt);
    BuildMenus(rt);
    if (DemoPlaying(rt)) BuildDemoStart(rt);
}

// The title backdrop.
void BuildIsland(engine::Runtime& rt) {
    BuildTitleCameraRig(rt);
    BuildScenery(rt, kTitleScene);
    if (DemoPlaying(rt)) BuildDemoTitle(rt);
}

} // namespace

std::string CheckRoute(engine::Runtime& runtime, const std::string& routeID) {
    if (!IsSafeRouteId(routeID)) return "'" + routeID + "' is not a route identifier";
    Metadata catalogue;
    std::string problem;
    if (!ContentManager::ReadCatalogue(runtime.resources(), catalogue, problem)) return problem;
    const auto route = std::find_if(catalogue.routes.begin(), catalogue.routes.end(),
                                    [&](const RouteMetadata& entry) { return entry.routeID == routeID; });
    if (route == catalogue.routes.end()) return "no route '" + routeID + "' in the catalogue";
    if (!CheckRouteEntry(*route, problem)) return "metadataFile.json: route '" + routeID + "': " + problem;
    // The climb is built by the scene of the route's area: without one there is nothing to climb on.
    const auto area = std::find_if(catalogue.areas.begin(), catalogue.areas.end(),
                                   [&](const AreaMetadata& entry) { return entry.sceneID == route->sceneID; });
    const bool builtIn = route->sceneID == kStartScene || route->sceneID == kTitleScene;
    if (area == catalogue.areas.end() || builtIn || !CheckAreaEntry(*area, problem))
        return "route '" + routeID + "' is in area '" + route->sceneID + "', which has no scene to climb it in";
    RouteContent content;
    if (!ContentManager::ReadRouteFile(runtime.resources(), routeID, content, problem)) return problem;
    return "";
}

void RequestRoute(engine::Runtime& runtime, const std::string& routeID) {
    runtime.Asset<LaunchData>("LaunchData").routeID = routeID;
}

void SkipTutorial(engine::Runtime& runtime) { runtime.Asset<LaunchData>("LaunchData").noTutorial = true; }

void SetToday(engine::Runtime& runtime, const DailyDate& today) { runtime.Asset<LaunchData>("LaunchData").today = today; }

void RequestDaily(engine::Runtime& runtime, const std::string& date) {
    LaunchData& launch = runtime.Asset<LaunchData>("LaunchData");
    launch.daily = true;
    std::string problem;
    if (date.empty() || !ParseDailyDate(date, launch.dailyDate, problem))
        launch.dailyDate = IsRealDate(launch.today) ? launch.today : LocalToday();
}

void RegisterScenes(engine::Runtime& runtime) {
    runtime.RegisterScene(kStartScene, BuildStart);
    runtime.RegisterScene(kTitleScene, BuildIsland);
    // The editor opens from the player's routes too.
    RegisterEditorScene(runtime);
    // One scene per area: their names are the catalogue's area identifiers.
    Metadata catalogue;
    std::string problem;
    if (!ContentManager::ReadCatalogue(runtime.resources(), catalogue, problem)) return;
    // An area never takes the place of a scene of the game's own (the content manager tells).
    for (const AreaMetadata& area : catalogue.areas)
        if (!runtime.HasScene(area.sceneID))
            runtime.RegisterScene(area.sceneID, [id = area.sceneID](engine::Runtime& rt) { BuildAreaScene(rt, id); });
}

} // namespace scenes
