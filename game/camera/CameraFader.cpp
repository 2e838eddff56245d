/*
 * Steps the alpha of one canvas group to close and open a curtain. Bus cues and direct calls alike
 * start the CameraFade sequence, which moves the alpha frame by frame and sets the exact end value
 * last. Fades share currentlyFading, which makes a new one wait its turn; a scene load closes the
 * curtain directly, without waiting.
 */
#include "game/camera/CameraFader.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/camera/CameraManager.h"
#include "game/core/EventManager.h"

#include <algorithm>

namespace topout {

namespace {
// The step of a fade is sized for this frame rate whatever the real one is.
constexpr float kStepFrameRate = 30;
constexpr float kHoldTime = 1;
constexpr float kFadeInAbove = 0.9f;
} // namespace

void CameraFader::OnEnable() {
    if (fadeInOnStart) {
        StartSequence(CameraFade(1, 1));
        // Cleared so that enabling the component again does not repeat the opening fade.
        fadeInOnStart = false;
    }
    if (subscribed) return;
    subscribed = true;
    EventManager::Subscribe(EventManager::CAMERA_TRANSITION, this, &CameraFader::OnCameraTransition);
}

void CameraFader::OnDisable() {
    // Its fades stop with it; a flag left set would hold every later fade back for good.
    currentlyFading = false;
}

float CameraFader::CurtainAlpha() const { return curtainCanvas ? curtainCanvas->alpha : 0; }

void CameraFader::SetAlpha(float alpha) {
    if (curtainCanvas) curtainCanvas->alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void CameraFader::OnCameraTransition(const std::string& message) {
    if (message == CameraManager::kSceneLoad) {
        SetAlpha(1);
    } else if (message == CameraManager::kClimbStart) {
        // A type 1 fade closes the curtain before it clears, so starting one on an open curtain
        // would black out the picture as the climb begins.
        if (CurtainAlpha() <= kFadeInAbove) return;
        engine::Log::Info("Fading");
        engine::DelayedCall(*this, 0, [this] { OnCameraFadeIn(); });
    } else if (message == CameraManager::kSceneEnd) {
        StartSequence(CameraFade(1, 0));
    }
}

void CameraFader::OnCameraFadeIn() { StartSequence(CameraFade(1, 1)); }

void CameraFader::OnCameraFadeOut(float time) { StartSequence(CameraFade(time, 0)); }

void CameraFader::OnCameraCrossFade(float time) { StartSequence(CameraFade(time, 1)); }

engine::Co CameraFader::CameraFade(float time, int type) {
    // Nothing suspends between leaving this loop and setting the flag, so of several waiting fades
    // just one gets through.
    while (currentlyFading)
        co_await engine::NextFrame();
    currentlyFading = true;
    const engine::Runtime& rt = engine::Runtime::Current();
    // For a one second fade the step is 1/30. At 60 frames a second the alpha gets there in half
    // the time and stays clamped; at 20 it covers about 0.67 and the closing SetAlpha jumps the
    // rest. A time of zero skips the loops and jumps straight to the end values.
    const float step = time > 0 ? 1 / time / kStepFrameRate : 0;
    if (type < 2) {
        for (float remaining = time; remaining > 0;) {
            remaining -= rt.time().deltaTime;
            SetAlpha(CurtainAlpha() + step);
            co_await engine::EndOfFrame();
        }
        SetAlpha(1);
        if (type <= 0) {
            currentlyFading = false;
            co_return;
        }
    }
    co_await engine::WaitForSeconds(kHoldTime);
    for (float remaining = time; remaining > 0;) {
        remaining -= rt.time().deltaTime;
        SetAlpha(CurtainAlpha() - step);
        co_await engine::EndOfFrame();
    }
    SetAlpha(0);
    currentlyFading = false;
}

} // namespace topout
