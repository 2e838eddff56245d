#pragma once

#include "engine/core/Ref.h"
#include "game/menus/BaseMenu.h"

#include <functional>
#include <string>

namespace engine {
class Runtime;
class GameObject;
class RectTransform;
class ScrollView;
class Text;
} // namespace engine

namespace topout {

class ClimbingData;
class LaunchData;
class Route;
class RouteDetailManager;

// The route page: the routes of the chosen area, a scrolled list of rows with name, grade and
// stars, in two columns in a window wider than tall (every route of an area fits there), with a
// sign at the list's foot while more rows lie below. A row starts its climb and its info button opens the route's card; Next climbs the area's first route still short of three stars;
// Back returns to the locations. It also remembers every chosen route for the area scene, and
// a route asked for on the command line is started from here in the first frame, as if its row
// had been pressed.
class RouteSelectionManager : public BaseMenu {
public:
    // The page under the menu root, hidden unless it is the one the run shows first.
    static RouteSelectionManager& Build(engine::Runtime& rt, engine::GameObject& menus);

    std::string menuName = "ROUTE_MENU";
    // The list the rows are made in, inside its scroll view.
    engine::GameObject* content = nullptr;
    engine::ScrollView* scroll = nullptr;
    // The scroll view's own box, as wide as the columns.
    engine::RectTransform* viewport = nullptr;
    // The row template: makes the row of `routeID` under the list ("Route_<id>", its info
    // button "RouteInfo_<id>") and gives its Route.
    std::function<Route&(engine::GameObject& content, const std::string& routeID)> routeTemplate;
    // The card an info button opens.
    engine::Ref<RouteDetailManager> detailPage;
    float itemHeight = 200;
    float itemSpacing = 28;
    float columnWidth = 920;
    // The columns the rows are laid in now (1 or 2).
    int columns() const { return shownColumns; }
    // The area's name and its stars over the list.
    engine::Text* areaNameText = nullptr;
    engine::Text* areaStarsText = nullptr;
    ClimbingData* climbingData = nullptr;
    LaunchData* launchData = nullptr;

    std::string GetName() const override { return menuName; }
    void OnAreaSelected(const std::string& areaID);
    void ClearAreaList();
    void OnRouteSelected(const std::string& routeID);
    void ProgressUpdate(const std::string& message);
    void Next();
    void Back();
    // What a row does while the page can be used: StartRoute.
    void PlayRoute(const std::string& routeID);
    // The route's card, in place of this page.
    void ShowDetail(const std::string& routeID);
    // The climb of that route, unless its file cannot be read (the page then stays).
    void StartRoute(const std::string& routeID);

protected:
    void Start() override;
    void Update() override;

private:
    // Places the rows in `shownColumns` columns, left to right and then down.
    void LayRows();
    int shownColumns = 1;
    bool shortList = false;
    // The climb the command line asked for, as if its row had been pressed.
    void LaunchClimb();
};

} // namespace topout
