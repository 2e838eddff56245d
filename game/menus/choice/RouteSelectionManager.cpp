#include "game/menus/choice/RouteSelectionManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/content/ClimbingData.h"
#include "game/content/ContentManager.h"
#include "game/content/LaunchData.h"
#include "game/content/ProgressManager.h"
#include "game/core/EventManager.h"
#include "game/menus/choice/ChoiceFlow.h"
#include "game/menus/choice/Route.h"

#include <cmath>
#include <vector>

namespace topout {

void RouteSelectionManager::Start() {
    EventManager::Subscribe(EventManager::AREA_SELECTED, this, &RouteSelectionManager::OnAreaSelected);
    EventManager::Subscribe(EventManager::ROUTE_SELECTED, this, &RouteSelectionManager::OnRouteSelected);
    EventManager::Subscribe(EventManager::PROGRESS_UPDATE, this, &RouteSelectionManager::ProgressUpdate);
    if (!launchData || launchData->routeID.empty()) return;
    // The climb starts from the record as the save file has it, so that the success page compares
    // with the real one (a window reads the file on its own thread).
    if (ProgressManager::Reading())
        StartSequence([](RouteSelectionManager& self) -> engine::Co {
            co_await engine::WaitUntil([] { return !ProgressManager::Reading(); });
            self.LaunchClimb();
        }(*this));
    else
        LaunchClimb();
}

void RouteSelectionManager::LaunchClimb() {
    const RouteMetadata* route = ContentManager::GetRoute(launchData->routeID);
    if (!route) {
        engine::Log::Error("route " + launchData->routeID + " is not in the catalogue");
        return;
    }
    // As if its row had been pressed; the command line has read its file already.
    choice_flow::StartCheckedClimb(*route);
    Leave();
}

void RouteSelectionManager::ClearAreaList() {
    if (!content) return;
    const std::vector<engine::Transform*> rows = content->transform().children();
    for (engine::Transform* row : rows) gameObject().runtime().Destroy(row->gameObject());
}

void RouteSelectionManager::OnAreaSelected(const std::string& areaID) {
    if (ContentManager* manager = ContentManager::instance()) manager->currentArea = areaID;
    ClearAreaList();
    const AreaMetadata* area = ContentManager::GetArea(areaID);
    if (areaNameText) areaNameText->text = area ? area->displayName : areaID;
    if (ProgressManager* progress = ProgressManager::instance(); progress && areaStarsText) {
        const engine::Vector2 stars = progress->StarsForArea(areaID);
        areaStarsText->text = std::to_string(std::lround(stars.x)) + "/" + std::to_string(std::lround(stars.y));
    }
    const std::vector<RouteMetadata>* routes = ContentManager::GetRoutesForArea(areaID);
    if (!content || !routeTemplate || !routes) return;
    float y = 0;
    for (const RouteMetadata& route : *routes) {
        Route& row = routeTemplate(*content, "Route_" + route.routeID);
        row.Init(route.displayName, route.grade, ProgressManager::GetStars(route.routeID));
        if (auto* rect = row.gameObject().GetComponent<engine::RectTransform>()) {
            rect->anchorMin = {0, 0};
            rect->anchorMax = {1, 0};
            rect->pivot = {0.5f, 0};
            rect->sizeDelta = {0, itemHeight};
            rect->anchoredPosition = {0, y};
        }
        if (auto* button = row.gameObject().GetComponent<engine::Button>())
            button->onClick.push_back([this, id = route.routeID] { PlayRoute(id); });
        y += itemHeight + itemSpacing;
    }
    if (auto* rect = content->GetComponent<engine::RectTransform>())
        rect->sizeDelta.y = routes->empty() ? 0 : y - itemSpacing;
    if (scroll) scroll->ScrollTo({0, 0});
}

void RouteSelectionManager::PlayRoute(const std::string& routeID) {
    if (choice_flow::Usable(gameObject())) StartRoute(routeID);
}

void RouteSelectionManager::StartRoute(const std::string& routeID) {
    if (choice_flow::StartClimb(routeID)) Leave();
}

void RouteSelectionManager::OnRouteSelected(const std::string& routeID) {
    if (!climbingData) return;
    const RouteMetadata* route = ContentManager::GetRoute(routeID);
    climbingData->nextRouteName = route ? route->routeID : routeID;
}

void RouteSelectionManager::ProgressUpdate(const std::string&) {
    if (!climbingData || !climbingData->routeRuntime) return;
    if (const auto area = ContentManager::GetAreaNameForRoute(climbingData->routeRuntime->routeID))
        OnAreaSelected(*area);
}

void RouteSelectionManager::Next() {
    if (!choice_flow::Usable(gameObject())) return;
    const ContentManager* manager = ContentManager::instance();
    const std::vector<RouteMetadata>* routes = manager ? ContentManager::GetRoutesForArea(manager->currentArea) : nullptr;
    if (!routes || routes->empty()) return;
    const RouteMetadata* pick = &routes->front();
    for (const RouteMetadata& route : *routes)
        if (ProgressManager::GetStars(route.routeID) < 3) {
            pick = &route;
            break;
        }
    PlayRoute(pick->routeID);
}

void RouteSelectionManager::Back() {
    if (!choice_flow::Usable(gameObject())) return;
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "LOCATION_MENU");
    Leave();
}

} // namespace topout
