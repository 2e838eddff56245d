/*
 * Shows which move goals a climb can still earn and announces falls. Refresh reads the route's
 * goals and the move count and sets the stars and their text; it runs when a route starts and must
 * be called again when the count changes. OnFall works separately, fading a banner in and out.
 */
#include "game/ui/ClimbGoalsUI.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/climbing/MoveCounterData.h"
#include "game/content/ClimbingData.h"
#include "game/content/ContentManager.h"
#include "game/core/EventManager.h"
#include "game/ui/HudStyle.h"
#include "game/ui/StarGraphic.h"

#include <algorithm>

namespace topout {

// The goals may come in any order, and one equal to the count is still in reach. With goals 20, 10
// and 16 and 12 moves made, 20 and 16 remain: it returns 2 and sets goal to 16.
int ClimbGoalsUI::StarsInReach(const std::vector<int>& goals, int moves, int& goal) {
    int count = 0;
    goal = 0;
    for (int g : goals)
        if (g >= moves) {
            goal = count ? std::min(goal, g) : g;
            ++count;
        }
    return count;
}

void ClimbGoalsUI::Awake() {
    EventManager::Subscribe(EventManager::ROUTE_STARTED, this, &ClimbGoalsUI::OnRouteStarted);
    if (fallBanner) fallBanner->alpha = 0;
}

void ClimbGoalsUI::OnRouteStarted(const std::string&) { Refresh(); }

void ClimbGoalsUI::Refresh() {
    const RouteMetadata* route = climbingData && climbingData->routeRuntime
                                     ? ContentManager::GetRoute(climbingData->routeRuntime->routeID)
                                     : nullptr;
    const std::vector<int> goals = route ? route->moveGoals : std::vector<int>{};
    int goal = 0;
    const int inReach = StarsInReach(goals, counterData ? counterData->moves : 0, goal);
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->filled = static_cast<int>(i) < inReach;
    if (goalTxt) goalTxt->text = inReach ? "at " + std::to_string(goal) : "no star left";
}

void ClimbGoalsUI::OnFall(bool backToStart) {
    if (fallText) fallText->text = backToStart ? kFallToStartNotice : kFallNotice;
    if (!fallBanner) return;
    namespace hs = hud_style;
    // A second fall ends the running fade, so the banner rises again from its present alpha.
    engine::KillTweens(*fallBanner);
    engine::TweenAlpha(*fallBanner, 1, hs::kFallIn)
        .OnComplete([banner = fallBanner->refAs<engine::CanvasGroup>()] {
            if (engine::CanvasGroup* cg = banner.Get())
                engine::TweenAlpha(*cg, 0, hs::kFallOut, engine::Ease::InQuad).Delay(hs::kFallHold);
        });
}

} // namespace topout
