/*
 * Builds the scrolling list of tried routes and fills it from the catalogue and the player's
 * progress. Build lays out a masked view with the content inside it, and puts the row template and
 * StatsMenu on that same content object. OnEnable then calls UpdateStats, which picks the routes,
 * has the template make that many rows and writes a text into each StatsRow.
 */
#include "game/menus/result/StatsMenu.h"

#include "engine/render/TextStyle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TemplateList.h"
#include "engine/ui/Text.h"
#include "game/content/ContentManager.h"
#include "game/content/ProgressManager.h"
#include "game/menus/MenuKit.h"
#include "game/menus/result/SuccessMenuManager.h"

namespace topout {

using namespace menu_kit;
using namespace menu_kit::result_look;

StatsMenu& StatsMenu::Build(engine::Runtime& rt, engine::GameObject& parent) {
    const float body = kBody, small = kSmall;
    engine::Runtime::Batch batch(rt);
    engine::GameObject& view = Child(rt, &parent, "StatsView");
    view.AddComponent<engine::RectTransform>().Stretch();
    view.AddComponent<engine::RectMask>();
    auto& scroll = view.AddComponent<engine::ScrollView>();

    engine::GameObject& content = Child(rt, &view, "StatsContent");
    auto& rect = content.AddComponent<engine::RectTransform>();
    // Full width and held by the top edge, with the pivot there as well, so that added height
    // extends downwards.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.sizeDelta = {0, 0};
    scroll.content = &content;
    auto& list = content.AddComponent<engine::TemplateList>();
    list.itemName = "StatsRow";
    // With the spacing below, rows follow each other every 108 units; the row's texts are made 96
    // high to match the extent.
    list.itemExtent = 96;
    list.spacing = 12;
    // The factory outlives this call, so the two sizes are captured by value; rt is held by
    // reference and has to outlive the list.
    list.factory = [&rt, body, small](engine::GameObject& item, int) {
        engine::Runtime::Batch rowBatch(rt);
        auto& back = item.AddComponent<engine::Image>();
        back.shape = engine::Image::Shape::RoundedRectangle;
        back.color = kRowBack;
        auto& row = item.AddComponent<StatsRow>();
        row.levelName = &Aligned(MakeText(rt, item, "levelName", "", body, {0, 0.5f}, {560, 96}, {28, 0}),
                                 engine::TextAnchor::MiddleLeft);
        row.levelProgress = &Aligned(MakeText(rt, item, "levelProgress", "", small, {1, 0.5f}, {420, 96}, {-28, 0}),
                                     engine::TextAnchor::MiddleRight, kSoftText);
    };
    // Over the foot of the list while more rows lie below; it takes no clicks.
    engine::GameObject& more = MakeImage(rt, view, "MoreBelow", engine::Image::Shape::RoundedRectangle, kStarGold,
                                         {0.5f, 1}, {360, 56}, {0, -8})
                                   .gameObject();
    Aligned(MakeText(rt, more, "MoreBelowText", "More below", small, {0.5f, 0.5f}, {360, 56}), engine::TextAnchor::MiddleCenter,
            Hex(0x16202B))
        .bold = true;
    scroll.moreSign = &more;
    auto& stats = content.AddComponent<StatsMenu>();
    stats.rowTemplate = &list;
    // A child of the parent and not of the scrolled content, so it neither moves with the rows nor
    // is cut by the view's mask.
    stats.emptyText = &Aligned(MakeText(rt, parent, "StatsEmpty", "No routes climbed yet", body, {0.5f, 0.5f},
                                        {900, 96}),
                               engine::TextAnchor::MiddleCenter, kSoftText);
    return stats;
}

void StatsMenu::OnEnable() { UpdateStats(); }

void StatsMenu::UpdateStats() {
    rows.clear();
    const ContentManager* content = ContentManager::instance();
    const ProgressManager* progress = ProgressManager::instance();
    // Points into the catalogue's own entries, so the list is good only within this call and is
    // not kept.
    std::vector<const RouteMetadata*> tried;
    if (content && progress)
        for (const RouteMetadata& route : content->routeMetadata.routes)
            if (progress->levelSends.Contains(route.routeID)) tried.push_back(&route);
    // Without either manager nothing counts as tried, and the empty text shows.
    if (emptyText) emptyText->gameObject().SetActive(tried.empty());
    if (!rowTemplate) return;
    rowTemplate->Build(static_cast<int>(tried.size()));
    const std::vector<engine::GameObject*> made = rowTemplate->items();
    // Row i belongs to tried route i, which keeps catalogue order; the double bound covers a
    // template that holds more or fewer items than were asked for.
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
