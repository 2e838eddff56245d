#pragma once

#include "engine/core/Vector.h"
#include "game/menus/BaseMenu.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Runtime;
class Button;
class Image;
class Text;
} // namespace engine

namespace topout {

class ClimbingData;

// One route's card: its name, status ("Flashed", "Sent", "Incomplete"), best moves ("-" before
// any top) and the move counts each of its three stars asks for, the earned stars filled. It
// shows the route chosen last, or the one whose info button opened it; Play climbs that route, the player-select button opens the
// character choice and Back returns to the area's routes.
class RouteDetailManager : public BaseMenu {
public:
    // The page under the menu root, hidden unless it is the one the run shows first.
    static RouteDetailManager& Build(engine::Runtime& rt, engine::GameObject& menus);

    static constexpr float kSmallestName = 40;

    std::string menuName = "ROUTE_DETAIL_MENU";
    // The name's size when it fits; a longer one shrinks.
    float nameSize = 64;
    engine::Button* playBtn = nullptr;
    engine::Button* playerSelectBtn = nullptr;
    engine::Text* nameTextMesh = nullptr;
    engine::Text* statusTextMesh = nullptr;
    engine::Text* moveTextMesh = nullptr;
    std::vector<engine::Text*> starThreshTextMeshes;
    std::vector<engine::Image*> starObjects;
    ClimbingData* climbingData = nullptr;
    engine::Color starFilled;
    engine::Color starEmpty;

    RouteDetailManager();

    std::string GetName() const override { return menuName; }
    void OnRouteSelected(const std::string& routeID);
    // Fills the card with that route, the one Play then climbs.
    void ShowRoute(const std::string& routeID);
    void OnGameStarted(const std::string& context);
    void Play();
    void Back();

protected:
    void Start() override;

private:
    std::string shownRoute;
};

} // namespace topout
