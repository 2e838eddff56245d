#include "game/menus/choice/RouteDetailManager.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/ClimbingData.h"
#include "game/content/ContentManager.h"
#include "game/content/ProgressManager.h"
#include "game/core/EventManager.h"
#include "game/menus/choice/ChoiceFlow.h"
#include "game/menus/choice/StarStyle.h"
#include "game/menus/overlay/TextFit.h"

namespace topout {

RouteDetailManager::RouteDetailManager() : starFilled(star_style::kFilled), starEmpty(star_style::kEmpty) {}

void RouteDetailManager::Start() {
    if (playBtn) playBtn->onClick.push_back([this] { Play(); });
    if (playerSelectBtn)
        playerSelectBtn->onClick.push_back([this] {
            if (!choice_flow::Usable(gameObject())) return;
            EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "PLAYER_SELECT_MENU");
            Left();
        });
    EventManager::Subscribe(EventManager::ROUTE_SELECTED, this, &RouteDetailManager::OnRouteSelected);
    EventManager::Subscribe(EventManager::MENU_TRANSITION_STARTED, this, &RouteDetailManager::OnGameStarted);
}

void RouteDetailManager::OnRouteSelected(const std::string& routeID) {
    const RouteMetadata* route = ContentManager::GetRoute(routeID);
    if (!route) return;
    if (climbingData) climbingData->nextRouteName = route->routeID;
    if (nameTextMesh) {
        nameTextMesh->text = route->displayName;
        FitTextToWidth(*nameTextMesh, nameSize, kSmallestName);
    }
    if (statusTextMesh) statusTextMesh->text = ProgressManager::RouteStatusText(route->routeID);
    const int best = ProgressManager::GetMoves(route->routeID);
    if (moveTextMesh) moveTextMesh->text = best < ProgressManager::kNoMoves ? std::to_string(best) : "-";
    const int stars = ProgressManager::GetStars(route->routeID);
    for (size_t i = 0; i < starObjects.size(); ++i) {
        if (i < starThreshTextMeshes.size() && starThreshTextMeshes[i])
            starThreshTextMeshes[i]->text = i < route->moveGoals.size() ? std::to_string(route->moveGoals[i]) : "-";
        if (starObjects[i]) starObjects[i]->color = static_cast<int>(i) < stars ? starFilled : starEmpty;
    }
}

void RouteDetailManager::OnGameStarted(const std::string& context) {
    if (context == "GAME") Left();
}

// The whole start sequence, so the climb starts after its intro like any other.
void RouteDetailManager::Play() {
    if (!choice_flow::Usable(gameObject()) || !climbingData) return;
    choice_flow::StartClimb(climbingData->nextRouteName);
}

void RouteDetailManager::Back() {
    if (!choice_flow::Usable(gameObject())) return;
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "ROUTE_MENU");
    const ContentManager* manager = ContentManager::instance();
    EventManager::TriggerEvent(EventManager::AREA_SELECTED, manager ? manager->currentArea : "");
    Left();
}

} // namespace topout
