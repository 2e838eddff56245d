#include "game/camera/IntroCam.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/Assist.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/camera/CameraManager.h"
#include "game/content/ContentManager.h"
#include "game/content/ClimbingData.h"
#include "game/core/EventManager.h"

namespace topout {

namespace {

// The intro's fade: the first canvas group below the intro object (not on it).
engine::CanvasGroup* FadeBelow(engine::GameObject& object) {
    for (engine::Transform* child : object.transform().children())
        if (auto* group = child->gameObject().GetComponentInChildren<engine::CanvasGroup>()) return group;
    return nullptr;
}

} // namespace

void IntroCam::Awake() {
    EventManager::Subscribe(EventManager::CAMERA_TRANSITION, this, &IntroCam::TweenCamera);
    TweenCamera(kRouteLoad);
}

void IntroCam::TweenCamera(const std::string& message) {
    engine::CanvasGroup* fade = FadeBelow(gameObject());
    if (message == kRouteLoad) {
        if (assist::ReducedMotion()) {
            // A cut to the climbing view's place instead of the sweep in.
            transform().localPosition = endPos;
            transform().localEulerAngles = endRot;
        } else {
            engine::TweenMove(transform(), endPos, time, engine::Ease::InOutSine);
            engine::TweenRotate(transform(), endRot, time, engine::Ease::InOutSine);
        }
        if (fade) engine::TweenAlpha(*fade, 0, kRevealTime);
        if (routeName) {
            engine::TweenTextAlpha(*routeName, 1, kRevealTime);
            const RouteMetadata* route = climbing && !climbing->nextRouteName.empty()
                                             ? ContentManager::GetRoute(climbing->nextRouteName)
                                             : nullptr;
            routeName->text = route ? route->displayName : "";
        }
    } else if (message == CameraManager::kClimbStart) {
        if (fade) engine::TweenAlpha(*fade, 1, kLeaveTime);
        if (routeName) engine::TweenTextAlpha(*routeName, 0, kLeaveTime);
        // Bound to this component: a call left over after the intro was destroyed never runs.
        engine::DelayedCall(*this, kDeactivateDelay, [this] { Deactivate(); });
    }
}

void IntroCam::Deactivate() {
    if (!destroyed()) gameObject().SetActive(false);
}

} // namespace topout
