#pragma once

#include "game/menus/BaseMenu.h"

#include <functional>
#include <string>

namespace engine {
class Runtime;
class GameObject;
class ScrollView;
class Text;
} // namespace engine

namespace topout {

class ClimbingData;
class LaunchData;
class Route;

// The route page: the routes of the chosen area, a scrolled list of rows with name, grade and
// stars. A row starts its climb; Next climbs the area's first route still short of three stars;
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
    // The row template: makes a row named `name` under the list and gives its Route.
    std::function<Route&(engine::GameObject& content, const std::string& name)> routeTemplate;
    float itemHeight = 200;
    float itemSpacing = 28;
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
    // The climb of that route, unless its file cannot be read (the page then stays).
    void StartRoute(const std::string& routeID);

protected:
    void Start() override;

private:
    // The climb the command line asked for, as if its row had been pressed.
    void LaunchClimb();
};

} // namespace topout
