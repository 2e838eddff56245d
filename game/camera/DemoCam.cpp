/*
 * Moves an object in two stages: Update sets a point at most one step ahead of it towards the end,
 * and LateUpdate takes the object part of the way there. The point is measured anew from the
 * object each frame, so it does not run ahead.
 */
#include "game/camera/DemoCam.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <algorithm>

namespace topout {

namespace {

engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float maxStep) {
    const engine::Vector3 delta = to - from;
    const float distance = delta.Magnitude();
    if (distance <= maxStep || distance == 0) return to;
    return from + delta * (maxStep / distance);
}

} // namespace

void DemoCam::Awake() { gameObject().SetActive(false); }

void DemoCam::Start() { engine::Runtime::Current().SetTimeScale(gameTime); }

void DemoCam::Update() {
    engine::Runtime& rt = engine::Runtime::Current();
    if (moveObject) current = MoveTowards(moveObject->position(), end, speed);
    if (rt.input.GetKeyDown(engine::Key::PageDown)) rt.SetTimeScale(0.5f);
    if (rt.input.GetKeyDown(engine::Key::PageUp)) rt.SetTimeScale(1);
}

void DemoCam::LateUpdate() {
    if (!dolly || !moveObject) return;
    // The frame time serves as the share of the gap to close, about 1/60 at 60 frames a second.
    // The clamp keeps a frame longer than a second from overshooting.
    const float fraction = std::clamp(engine::Runtime::Current().time().deltaTime, 0.0f, 1.0f);
    const engine::Vector3 from = moveObject->position();
    moveObject->SetPosition(from + (current - from) * fraction);
}

} // namespace topout
