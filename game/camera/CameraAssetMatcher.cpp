/*
 * Switches between a game view and a menu view by repositioning the camera and two asset roots.
 * Start picks the menu view, and every completed menu transition picks again by section name.
 * Releasing 1 or 2 steps the boulder index kept in boulderData, then places the game view, so the
 * index must be stored first.
 */
#include "game/camera/CameraAssetMatcher.h"

#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/camera/CameraFollower.h"
#include "game/climbing/legacy/BoulderData.h"
#include "game/core/EventManager.h"

namespace topout {

namespace {

void Place(engine::GameObject* object, engine::Vector3 position) {
    if (object && !object->destroyed()) object->transform().SetPosition(position);
}

// Searches the camera's own object first, then each parent, so the nearest follower wins; null
// when there is none.
CameraFollower* FollowerOf(engine::Camera& camera) {
    for (engine::Transform* t = &camera.transform(); t; t = t->parent())
        if (auto* follower = t->gameObject().GetComponent<CameraFollower>()) return follower;
    return nullptr;
}

} // namespace

void CameraAssetMatcher::OnEnable() {
    // Without this guard a repeated enable would register the handler twice.
    if (subscribed) return;
    subscribed = true;
    EventManager::Subscribe(EventManager::MENU_TRANSITION_COMPLETE, this,
                            &CameraAssetMatcher::OnTransitionComplete);
}

void CameraAssetMatcher::Start() {
    engine::Log::Info("ASSETMATCHER");
    MatchAssetsToCamera(false);
}

void CameraAssetMatcher::OnTransitionComplete(const std::string& nextMenu) {
    MatchAssetsToCamera(nextMenu == "GAME");
}

void CameraAssetMatcher::MatchAssetsToCamera(bool gameStarted) {
    engine::Camera* camera = engine::Camera::main();
    engine::GameObject* cameraObject = camera ? &camera->gameObject() : nullptr;
    if (gameStarted) {
        engine::Log::Info("show player");
        if (boulderData) Place(cameraObject, {0, 0, boulderData->GetCurrentCameraZoom()});
        Place(gameplayAssetsRoot, {0, 0, 0});
        if (boulderData) Place(sceneAssetsRoot, boulderData->GetCurrentCameraPoint());
        return;
    }
    engine::Log::Info("hide player");
    // Hiding is only a move along y; nothing is deactivated here.
    Place(gameplayAssetsRoot, {0, kHiddenDepth, 0});
    if (!boulderData) return;
    // The menu view uses the first entries whatever the current boulder is, and an empty list
    // leaves its object where it was.
    if (!boulderData->cameraZoom.empty()) Place(cameraObject, {0, 0, boulderData->cameraZoom.front()});
    if (!boulderData->cameraPoints.empty()) Place(sceneAssetsRoot, boulderData->cameraPoints.front());
}

void CameraAssetMatcher::Update() {
    const engine::Input& input = engine::Runtime::Current().input;
    const bool next = input.GetKeyUp(engine::Key::Num2), previous = input.GetKeyUp(engine::Key::Num1);
    if ((!next && !previous) || !boulderData) return;
    const int count = static_cast<int>(boulderData->cameraPoints.size());
    // Both keys released in one frame cancel out, yet the view is still placed again. With 5
    // points, 4 + 1 wraps to 0 and 0 - 1 wraps to 4; an empty list gives 0.
    int boulder = boulderData->currentBoulder + (next ? 1 : 0) - (previous ? 1 : 0);
    if (boulder >= count)
        boulder = 0;
    else if (boulder < 0)
        boulder = count > 0 ? count - 1 : 0;
    boulderData->currentBoulder = boulder;
    // Following is turned off before the new view is placed, and stepping does not turn it back
    // on.
    if (engine::Camera* camera = engine::Camera::main())
        if (CameraFollower* follower = FollowerOf(*camera)) follower->followPlayer = false;
    MatchAssetsToCamera(true);
}

} // namespace topout
