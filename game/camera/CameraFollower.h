#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace engine {
class Co;
class GameObject;
} // namespace engine

namespace topout {

class GridData;
class MoveData;
class PositionData;

// The climbing camera: eases after the climber each frame, snaps to the hands when a climb
// starts, pans up for a while after the route ends, and holds still while the vista view has
// the camera. Its steps are fractions of the remaining distance per frame, not per second.
//
// Sideways it holds the wall's middle while the whole wall fits across the view, and otherwise
// follows the climber's body (between the hands and the feet, whichever moved) only once it
// leaves a dead zone around the middle, never past the wall's edges. Up and down it keeps the
// body a little under the middle, so the next holds up show; a falling figure is followed and
// never leaves the frame.
class CameraFollower : public engine::Component {
public:
    int UpdateOrder() const override { return engine::update_order::kCamera; }
    bool followPlayer = false;
    MoveData* moveData = nullptr;
    // World units: nearer than this to the goal, the camera rests.
    float distThresh = 0.02f;
    float cameraSpeed = 0.06f;
    engine::Vector2 offset;
    float cameraAcceleration = 1;
    float panAcceleration = 0.4f;
    float currentAcceleration = 1;
    PositionData* positions = nullptr;
    // The route's grid (its width) and the figure that hangs from the hands.
    GridData* grid = nullptr;
    engine::Ref<engine::GameObject> climber;
    // The screen pixels the interface takes at the top (the pills) and at the bottom (the
    // on-screen buttons) right now; the climber is framed in the band between. None when unset.
    std::function<engine::Vector2()> hudInsets;
    // The screen pixels the interface takes on each side (on-screen buttons beside the wall on
    // a phone's side); the wall is framed between. None when unset.
    std::function<float()> hudSides;

    static constexpr float kActivateDelay = 0.6f;
    // A fraction of the view's width the body moves freely either side of the middle.
    static constexpr float kDeadZone = 1.0f / 6;
    // Cells of wall beside the edge columns that the view keeps, and cells above the hands and
    // below them kept in the frame: the figure's reach and feet, and a frame's fall (the figure
    // drops after the camera has moved).
    static constexpr float kSideMargin = 0.25f;
    static constexpr float kFigureAbove = 1.4f, kFigureBelow = 3.0f;
    // The nearest the climbing camera comes to the wall, and how small a cell may get when it
    // backs off to show a wide wall whole (screen pixels).
    float climbDepth = 11;
    static constexpr float kMinCellPixels = 44;

    // How far from the wall the camera shows a wall `width` cells wide on `screen`: at least
    // `nearest`, further back so the whole width shows while a cell keeps kMinCellPixels. The
    // wall keeps `sides` screen pixels free on either side.
    static float WallDepth(float width, engine::Vector2 screen, float fieldOfView, float nearest, float sides = 0);
    static constexpr float kPanTime = 7;
    static constexpr float kPanHeight = 5;

    // CAMERA_TRANSITION.
    void OnCameraTransition(const std::string& message);
    void ActivateCam();
    void OnTransitionComplete(const std::string& input);
    void CompletePan(const std::string& eventID);
    void FollowPlayer(bool follow);
    void HandleVistaToggle(bool val);
    // One step towards target + offset, keeping the camera's depth.
    void FollowTarget(engine::Vector3 target);
    void Reposition();

protected:
    void OnEnable() override;
    void Update() override;

private:
    // Where the climbing camera rests for the climber as he hangs now.
    engine::Vector2 ClimbGoal() const;
    // The view's size on the wall, in cells.
    engine::Vector2 ViewSize() const;
    // The interface's bands at the top and the bottom of the view, in cells.
    engine::Vector2 InsetCells(float viewHeight) const;
    // The screen pixels the interface takes on each side now.
    float SidePixels() const;
    // The hands' height, or the figure's root below it while the figure falls.
    float HandsHeight() const;
    void StepTowards(engine::Vector2 goal);
    engine::Co OnRouteRestart();
    engine::Co CameraPanUp(engine::Vector3 target);
    bool subscribed = false;
};

} // namespace topout
