/*
 * Builds the page that shows one route's card and fills it from the route's metadata and the
 * player's progress. Build makes the widgets and hands their pointers to the component; Start then
 * hooks up two of the buttons and subscribes to the events. A selected route passes through
 * OnRouteSelected into ShowRoute, which keeps its id in shownRoute, and Play starts the climb from
 * that id. The button handlers do nothing unless choice_flow::Usable accepts the page.
 */
#include "game/menus/choice/RouteDetailManager.h"

#include "engine/render/TextStyle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonGraphic.h"
#include "engine/ui/Text.h"
#include "game/content/ClimbingData.h"
#include "game/content/ContentManager.h"
#include "game/content/ProgressManager.h"
#include "game/core/EventManager.h"
#include "game/menus/MenuKit.h"
#include "game/menus/choice/Area.h"
#include "game/menus/choice/ChoiceFlow.h"
#include "game/menus/choice/ChoiceLook.h"
#include "game/menus/choice/StarStyle.h"
#include "game/menus/WideLayout.h"
#include "game/menus/overlay/TextFit.h"

namespace topout {

using namespace menu_kit;
using namespace choice_look;

// The same star_style colours that Route starts with, so a star looks alike in the list and on the
// card.
RouteDetailManager::RouteDetailManager() : starFilled(star_style::kFilled), starEmpty(star_style::kEmpty) {}

// Hooks up only the buttons already set when it runs, so Build has to fill playBtn and
// playerSelectBtn before then.
void RouteDetailManager::Start() {
    if (playBtn) playBtn->onClick.push_back([this] { Play(); });
    if (playerSelectBtn)
        playerSelectBtn->onClick.push_back([this] {
            if (!choice_flow::Usable(gameObject())) return;
            EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "PLAYER_SELECT_MENU");
            // Called directly because OnGameStarted, which hears the event above too, reacts to
            // "GAME" alone.
            Left();
        });
    EventManager::Subscribe(EventManager::ROUTE_SELECTED, this, &RouteDetailManager::OnRouteSelected);
    EventManager::Subscribe(EventManager::MENU_TRANSITION_STARTED, this, &RouteDetailManager::OnGameStarted);
}

void RouteDetailManager::OnRouteSelected(const std::string& routeID) {
    const RouteMetadata* route = ContentManager::GetRoute(routeID);
    if (!route) return;
    // Only a selection sets the next route; a direct ShowRoute call changes the card and what Play
    // climbs but leaves climbingData as it was.
    if (climbingData) climbingData->nextRouteName = route->routeID;
    ShowRoute(route->routeID);
}

void RouteDetailManager::ShowRoute(const std::string& routeID) {
    const RouteMetadata* route = ContentManager::GetRoute(routeID);
    // An unknown id leaves the card and shownRoute on the previous route.
    if (!route) return;
    shownRoute = route->routeID;
    if (nameTextMesh) {
        nameTextMesh->text = route->displayName;
        // Fits from nameSize, not from the mesh's current size, so a short name after a long one
        // is not held to the shrunken size.
        FitTextToWidth(*nameTextMesh, nameSize, kSmallestName);
    }
    if (statusTextMesh) statusTextMesh->text = ProgressManager::RouteStatusText(route->routeID);
    const int best = ProgressManager::GetMoves(route->routeID);
    // kNoMoves is the mark for no result yet: any count below it is a real best, anything else
    // shows "-".
    if (moveTextMesh) moveTextMesh->text = best < ProgressManager::kNoMoves ? std::to_string(best) : "-";
    const int stars = ProgressManager::GetStars(route->routeID);
    // Star i, goal text i and moveGoals[i] belong together. With 2 stars earned, stars 0 and 1 are
    // filled and star 2 is empty; a route with only two goals shows "-" beside the third.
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
    if (!choice_flow::Usable(gameObject())) return;
    // Climbs the route on the card, which can differ from climbingData's next route.
    choice_flow::StartClimb(shownRoute);
}

void RouteDetailManager::Back() {
    if (!choice_flow::Usable(gameObject())) return;
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "ROUTE_MENU");
    const ContentManager* manager = ContentManager::instance();
    // Sends the current area again so its listeners get the area to return to, or an empty id when
    // there is no ContentManager.
    EventManager::TriggerEvent(EventManager::AREA_SELECTED, manager ? manager->currentArea : "");
    Left();
}


RouteDetailManager& RouteDetailManager::Build(engine::Runtime& rt, engine::GameObject& menus) {
    engine::GameObject& page = MakePage(rt, menus, "ROUTE_DETAIL_MENU");
    Veil(rt, page);
    auto& detail = page.AddComponent<RouteDetailManager>();
    detail.climbingData = &rt.Asset<ClimbingData>("ClimbingData");
    // The click handler below holds this Ref and tests it before use, rather than keeping a bare
    // reference to the component.
    engine::Ref<RouteDetailManager> self = detail.refAs<RouteDetailManager>();

    engine::Button& back = BackButton(rt, page);
    back.onClick.push_back([self] {
        if (self) self->Back();
    });

    // In a landscape window the buttons stand beside the card.
    const Vector2 cardSize{kColumn, 1000};
    engine::GameObject& card = MakePanel(rt, page, "RouteCard", {0.5f, 0.42f}, cardSize);
    WhenWide(card, {0.5f, 0.5f}, cardSize, {-520, 60});
    engine::Text& name = MakeText(rt, card, "nameTextMesh", "", kHeading, {0.5f, 0}, {880, 130}, {0, 60});
    name.bold = true;
    detail.nameTextMesh = &name;
    detail.statusTextMesh = &MakeText(rt, card, "statusTextMesh", "", kHeading, {0.5f, 0}, {880, 90}, {0, 200});

    engine::Text& bestCaption =
        MakeText(rt, card, "BestCaption", "Best", kBody, {0, 0}, {400, 80}, {80, 340});
    bestCaption.alignment = engine::TextAnchor::MiddleLeft;
    engine::Text& best = MakeText(rt, card, "moveTextMesh", "-", kHeading, {1, 0}, {300, 80}, {-80, 340});
    best.alignment = engine::TextAnchor::MiddleRight;
    best.bold = true;
    detail.moveTextMesh = &best;

    MakeText(rt, card, "GoalsCaption", "Stars for topping out in", kBody, {0.5f, 0}, {880, 80}, {0, 480});
    for (int i = 0; i < 3; ++i) {
        // Rows 120 apart: y is 600, 720 and 840, inside the card's height of 1000.
        const float y = 600 + static_cast<float>(i) * 120;
        // Pushed in row order, as are the goal texts below, because ShowRoute matches both to the
        // goals by index.
        detail.starObjects.push_back(&Star(rt, card, "starObject" + std::to_string(i), {0, 0}, 80, {80, y}));
        MakeText(rt, card, "StarCount" + std::to_string(i), std::to_string(i + 1) + (i ? " stars" : " star"),
                 kBody, {0, 0}, {300, 80}, {190, y})
            .alignment = engine::TextAnchor::MiddleLeft;
        engine::Text& goal = MakeText(rt, card, "starThresh" + std::to_string(i), "", kHeading, {1, 0},
                                      {200, 80}, {-260, y});
        goal.alignment = engine::TextAnchor::MiddleRight;
        goal.bold = true;
        detail.starThreshTextMeshes.push_back(&goal);
        MakeText(rt, card, "Moves" + std::to_string(i), "moves", kBody, {1, 0}, {160, 80}, {-80, y})
            .alignment = engine::TextAnchor::MiddleLeft;
    }

    engine::Button& play = MakeButton(rt, page, "playBtn", "Climb", {0.5f, 1}, kMainButton, {0, -260});
    // Makes this the button PageKeys presses on Return.
    play.defaultAction = true;
    if (auto* face = play.gameObject().GetComponent<engine::ButtonGraphic>()) face->fontSize = kHeading;
    detail.playBtn = &play;
    WhenWide(play.gameObject(), {0.5f, 0.5f}, kMainButton, {520, -20});
    detail.playerSelectBtn =
        &MakeButton(rt, page, "playerSelectBtn", "Choose climber", {0.5f, 1}, kSecondButton, {0, -90});
    WhenWide(detail.playerSelectBtn->gameObject(), {0.5f, 0.5f}, kSecondButton, {520, 170});

    // On a short screen the result and the goals stand side by side, the buttons under them.
    const Vector2 shortCard{2 * kColumn, 600};
    // The split at 480 is the y of the goals caption. The result part above it ends at 420 (the
    // best row, 340 plus 80), so no row is cut, and the goals part is 1000 - 480 = 520 high, which
    // fits the short card's 600.
    FoldOnShortScreen(card, shortCard, {{0, 480, 0, 0}, {480, cardSize.y, 1, 420}});
    OnShortScreen(card, {0.5f, 0}, shortCard, {0, 200});
    OnShortScreen(play.gameObject(), {0.5f, 1}, kMainButton, {-340, -40});
    OnShortScreen(detail.playerSelectBtn->gameObject(), {0.5f, 1}, kSecondButton, {340, -55});
    return detail;
}

} // namespace topout
