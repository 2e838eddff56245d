#include "game/ui/MenuFlowStandIn.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/content/ContentManager.h"
#include "game/content/ClimbingData.h"
#include "game/content/LaunchData.h"
#include "game/content/ProgressManager.h"
#include "game/core/EventManager.h"

namespace topout {

namespace {

constexpr const char* kTitleScene = "Island_Scene";
constexpr const char* kTutorialArea = "Alpine";

bool ChoicePressed() {
    const engine::Input& input = engine::Runtime::Current().input;
    if (input.GetKeyDown(engine::Key::Return) || input.GetMouseButtonDown()) return true;
    for (const engine::Touch& t : input.touches())
        if (t.phase == engine::TouchPhase::Began) return true;
    return false;
}

// The first route below three stars in the first unlocked area that has one.
const RouteMetadata* FirstOpenRoute() {
    ProgressManager* progress = ProgressManager::instance();
    for (const std::string& area : ContentManager::GetAreaIds()) {
        if (!progress || !progress->IsAreaUnlocked(area)) continue;
        if (const auto* routes = ContentManager::GetRoutesForArea(area))
            for (const RouteMetadata& route : *routes)
                if (ProgressManager::GetStars(route.routeID) < 3) return &route;
    }
    return ContentManager::GetRoute(ContentManager::kFirstRoute);
}

} // namespace

void MenuFlowStandIn::StartClimb(const std::string& routeID) {
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "GAME");
    EventManager::TriggerEvent(EventManager::SCENE_CHANGE_STARTED, "GAME");
    EventManager::TriggerEvent(EventManager::ENABLE_VISTA, "True");
    EventManager::TriggerEvent(EventManager::ROUTE_SELECTED, routeID);
}

void MenuFlowStandIn::Awake() {
    EventManager::Subscribe(EventManager::MENU_TRANSITION_COMPLETE, this,
                            &MenuFlowStandIn::OnMenuTransitionComplete);
    EventManager::Subscribe(EventManager::ROUTE_SELECTED, this, &MenuFlowStandIn::OnRouteSelected);
}

void MenuFlowStandIn::Start() {
    if (!launchData || launchData->routeID.empty()) return;
    const RouteMetadata* route = ContentManager::GetRoute(launchData->routeID);
    if (!route) {
        engine::Log::Error("route " + launchData->routeID + " is not in the catalogue");
        return;
    }
    if (ContentManager* content = ContentManager::instance()) content->currentArea = route->sceneID;
    StartClimb(route->routeID);
}

void MenuFlowStandIn::OnMenuTransitionComplete(const std::string& menuName) {
    menu = menuName;
    if (menuName == "LOCATION_MENU" || menuName == "TITLE_MENU") {
        menu = "TITLE_MENU";
        engine::Runtime::Current().LoadScene(kTitleScene);
    }
}

void MenuFlowStandIn::OnRouteSelected(const std::string& routeID) {
    if (climbingData) climbingData->nextRouteName = routeID;
}

void MenuFlowStandIn::Update() {
    if (!ChoicePressed()) return;
    if (menu == "TITLE_MENU") Play();
}

// The title's play button: the tutorial routes first, then the first route still open.
void MenuFlowStandIn::Play() {
    ContentManager* content = ContentManager::instance();
    if (!content) return;
    const RouteMetadata* route = nullptr;
    if (!ProgressManager::TutorialDone()) {
        content->currentArea = kTutorialArea;
        ProgressManager* progress = ProgressManager::instance();
        const bool firstDone = progress && progress->levelAttempts.Contains(ContentManager::kFirstRoute);
        route = ContentManager::GetNextRoute(firstDone ? ContentManager::kFirstRoute : "");
    }
    if (!route) route = FirstOpenRoute();
    // A route that cannot be played keeps the title page up, saying so.
    if (!route || !ContentManager::ConfirmRouteFile(route->routeID)) return;
    content->currentArea = route->sceneID;
    menu = "GAME";
    StartClimb(route->routeID);
}

} // namespace topout
