#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class CanvasGroup;
class Co;
} // namespace engine

namespace topout {

// The curtain in front of the picture around scene changes and the start of a climb. Fades step
// the curtain's alpha once a frame by an amount sized for 30 frames a second, for as long as the
// fade's time lasts; they never overlap: a requested fade waits for the running one, then runs
// in full.
class CameraFader : public engine::Component {
public:
    engine::CanvasGroup* curtainCanvas = nullptr;
    bool fadeInOnStart = false;
    bool currentlyFading = false;

    // CAMERA_TRANSITION.
    void OnCameraTransition(const std::string& message);
    void OnCameraFadeIn();
    void OnCameraFadeOut(float time);
    void OnCameraCrossFade(float time);
    // Type 0 (or less): to opaque. Type 1: to opaque, hold 1 s, clear. Type 2 (or more): hold
    // 1 s, clear.
    engine::Co CameraFade(float time, int type);

    float CurtainAlpha() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetAlpha(float alpha);
    bool subscribed = false;
};

} // namespace topout
