#include "game/menus/choice/DailyClimb.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "game/climbing/rules/ClimbRules.h"
#include "game/content/ContentManager.h"
#include "game/content/ProgressManager.h"
#include "game/core/EventManager.h"
#include "game/editor/RouteCheck.h"
#include "game/menus/choice/ChoiceFlow.h"

#include <algorithm>

namespace topout::daily_climb {

namespace {

bool Refuse(const std::string& why) {
    engine::Log::Warning("the daily route cannot be climbed: " + why);
    EventManager::TriggerEvent(EventManager::POPUP_MESSAGE, "The daily route cannot be climbed: " + why);
    return false;
}

} // namespace

std::string ButtonText(const DailyDate& date) { return "Daily route \u00b7 " + ShortDateText(date); }

bool Start(const DailyDate& date) {
    const ContentManager* content = ContentManager::instance();
    const ProgressManager* progress = ProgressManager::instance();
    if (!content || !progress) return false;
    const Metadata& catalogue = content->routeMetadata;
    const bool jumps = climb_rules::JumpsOpen(catalogue, progress->GetTotalStars());
    SolverRules rules;
    std::string error;
    if (!LoadSolverRules(engine::Runtime::Current().resources(), jumps, rules, error)) return Refuse(error);
    DailyRoute daily = MakeDailyRoute(date, jumps, rules);
    // The day's area when the player has opened it, else the first open one whose jumps match
    // the form: the climb shows no area early (leaving it would lead to that area's routes).
    if (!ContentManager::GetArea(daily.entry.sceneID) || !progress->IsAreaUnlocked(daily.entry.sceneID)) {
        const auto fits =
            std::find_if(catalogue.areas.begin(), catalogue.areas.end(), [&](const AreaMetadata& a) {
                return climb_rules::AreaHasJumps(catalogue, a.sceneID) == jumps &&
                       progress->IsAreaUnlocked(a.sceneID);
            });
        if (fits == catalogue.areas.end()) return Refuse("no area of the catalogue fits it");
        daily.entry.sceneID = fits->sceneID;
    }
    engine::Log::Info("daily route " + DateText(date) + (jumps ? " with jumps" : "") + ": optimum " +
                      std::to_string(daily.optimum) + ", grade " + std::to_string(daily.entry.grade) +
                      ", in " + daily.entry.sceneID + (daily.fallback ? " (the fixed route)" : ""));
    // Chosen on the title, the way back leads there; it has no next route, so "next" shows the
    // areas.
    ContentManager::SetOutsideClimb(
        {ContentManager::OutsideClimb::Kind::Daily, daily.entry, std::move(daily.content), "TITLE_MENU", "LOCATION_MENU"});
    const ContentManager::OutsideClimb* climb = ContentManager::GetOutsideClimb(daily.entry.routeID);
    if (!climb) return false;
    choice_flow::StartCheckedClimb(climb->entry);
    return true;
}

} // namespace topout::daily_climb
