/*
 * Picks out the catalogue routes with an entry in levelSends and fills one row for each with its
 * status and moves. The routes are gathered before anything is built, because both the empty
 * notice and the number of rows depend on their count.
 */
#include "game/menus/result/StatsMenu.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/TemplateList.h"
#include "engine/ui/Text.h"
#include "game/content/ContentManager.h"
#include "game/content/ProgressManager.h"
#include "game/menus/result/SuccessMenuManager.h"

namespace topout {

void StatsMenu::OnEnable() { UpdateStats(); }

void StatsMenu::UpdateStats() {
    // Emptied first, so an early return cannot leave pointers to rows of the last build.
    rows.clear();
    const ContentManager* content = ContentManager::instance();
    const ProgressManager* progress = ProgressManager::instance();
    // Points into the catalogue and is used only within this call.
    std::vector<const RouteMetadata*> tried;
    if (content && progress)
        for (const RouteMetadata& route : content->routeMetadata.routes)
            if (progress->levelSends.Contains(route.routeID)) tried.push_back(&route);
    if (emptyText) emptyText->gameObject().SetActive(tried.empty());
    if (!rowTemplate) return;
    rowTemplate->Build(static_cast<int>(tried.size()));
    const std::vector<engine::GameObject*> made = rowTemplate->items();
    // Rows and routes pair up by index, so the shorter of the two lists sets the end.
    for (size_t i = 0; i < made.size() && i < tried.size(); ++i) {
        const RouteMetadata& route = *tried[i];
        if (auto* row = made[i]->GetComponent<StatsRow>())
            row->UpdateText(route.displayName, ProgressManager::RouteStatusText(route.routeID),
                            ProgressManager::GetMoves(route.routeID));
        rows.push_back(made[i]);
    }
}

void StatsRow::UpdateText(const std::string& level, const std::string& status, int moves) {
    if (levelName) levelName->text = level;
    if (levelProgress) levelProgress->text = status + " - " + std::to_string(moves);
}

} // namespace topout
