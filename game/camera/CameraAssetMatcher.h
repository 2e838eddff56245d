#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class GameObject;
}

namespace topout {

class BoulderData;

// Poses the camera and the scenery for the menus and for play: in the menus the wall and the
// climber are put far out of view and the first framing is used; in play they come back and the
// current boulder's framing is used. Number keys 1 and 2 step through the boulders while
// developing their framings.
class CameraAssetMatcher : public engine::Component {
public:
    engine::GameObject* gameplayAssetsRoot = nullptr;
    engine::GameObject* sceneAssetsRoot = nullptr;
    BoulderData* boulderData = nullptr;

    static constexpr float kHiddenDepth = -100;

    // MENU_TRANSITION_COMPLETE.
    void OnTransitionComplete(const std::string& nextMenu);
    void MatchAssetsToCamera(bool gameStarted);

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    bool subscribed = false;
};

} // namespace topout
