#include "game/ui/MenuFlowStandIn.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/content/ContentManager.h"
#include "game/content/ClimbingData.h"
#include "game/content/SceneLoader.h"
#include "game/core/EventManager.h"

namespace topout {

namespace {

constexpr const char* kTitleScene = "Island_Scene";

bool ChoicePressed() {
    const engine::Input& input = engine::Runtime::Current().input;
    if (input.GetKeyDown(engine::Key::Return) || input.GetMouseButtonDown()) return true;
    for (const engine::Touch& t : input.touches())
        if (t.phase == engine::TouchPhase::Began) return true;
    return false;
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
}

void MenuFlowStandIn::OnMenuTransitionComplete(const std::string& menuName) {
    menu = menuName;
    if (menuName == "GAME") {
        if (ContentManager* content = ContentManager::instance())
            SceneLoader::LoadArea(content->currentArea, kAreaLoadDelay);
    } else if (menuName == "LOCATION_MENU" || menuName == "TITLE_MENU") {
        menu = "TITLE_MENU";
        engine::Runtime::Current().LoadScene(kTitleScene);
    }
}

void MenuFlowStandIn::Update() {
    if (menu == "SUCCESS_MENU" && ChoicePressed()) Next();
}

// The success page's next button; without a next route, back to the title.
void MenuFlowStandIn::Next() {
    const std::string current = climbingData && climbingData->routeRuntime ? climbingData->routeRuntime->routeID : "";
    const RouteMetadata* next = ContentManager::GetNextRoute(current);
    if (!next) {
        menu = "GAME";
        EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "LOCATION_MENU");
        return;
    }
    // A next route that cannot be played keeps the success page up, saying so.
    if (!ContentManager::ConfirmRouteFile(next->routeID)) return;
    menu = "GAME";
    StartClimb(next->routeID);
}

} // namespace topout
