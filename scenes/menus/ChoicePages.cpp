/*
 * Builds the title, own-routes, location, route and route-detail pages under the menu root, each
 * through its own Build function. The detail page comes last, and the route page is given a
 * reference to it so that it can reach it.
 */
#include "scenes/menus/MenuPages.h"

#include "engine/scene/Runtime.h"
#include "game/menus/choice/LocationSelectionManager.h"
#include "game/menus/choice/RouteDetailManager.h"
#include "game/menus/choice/RouteSelectionManager.h"
#include "game/menus/choice/TitleMenuManager.h"
#include "game/menus/choice/YourRoutesMenu.h"

namespace scenes {

void BuildChoicePages(engine::Runtime& rt, MenuRoots& roots) {
    topout::TitleMenuManager::Build(rt, roots.menus);
    topout::YourRoutesMenu::Build(rt, roots.menus);
    topout::LocationSelectionManager::Build(rt, roots.menus);
    topout::RouteSelectionManager& routes = topout::RouteSelectionManager::Build(rt, roots.menus);
    routes.detailPage = topout::RouteDetailManager::Build(rt, roots.menus).refAs<topout::RouteDetailManager>();
}

} // namespace scenes
