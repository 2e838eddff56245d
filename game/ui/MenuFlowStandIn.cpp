/*
 * Subscribes on Awake to the end of menu transitions, not their start, and asks for the title
 * scene when the page reached is "LOCATION_MENU" or "TITLE_MENU"; other names change nothing.
 */
#include "game/ui/MenuFlowStandIn.h"

#include "engine/scene/Runtime.h"
#include "game/core/EventManager.h"

namespace topout {

namespace {

constexpr const char* kTitleScene = "Island_Scene";

} // namespace

void MenuFlowStandIn::Awake() {
    EventManager::Subscribe(EventManager::MENU_TRANSITION_COMPLETE, this,
                            &MenuFlowStandIn::OnMenuTransitionComplete);
}

void MenuFlowStandIn::OnMenuTransitionComplete(const std::string& menuName) {
    if (menuName == "LOCATION_MENU" || menuName == "TITLE_MENU") engine::Runtime::Current().LoadScene(kTitleScene);
}

} // namespace topout
