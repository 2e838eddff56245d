#include "game/feedback/LockSelectionUI.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/sequence/Sequence.h"
#include "game/content/HoldCode.h"
#include "game/feedback/LockSpriteGraphic.h"

#include <algorithm>

namespace topout {

namespace {
float FrameTime() { return engine::Runtime::Current().time().deltaTime; }

// The share of a stretch of `time` seconds done after one more frame, from `done` before it;
// 1 once it is over (a hair short of it counts as over, for the sum of the frame times).
float ShareDone(float done, float time) {
    const float next = done + FrameTime() / time;
    return next > 0.9999f ? 1 : next;
}

float SmoothStep01(float p) {
    const float t = std::clamp(p, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

engine::Color WithAlpha(engine::Color c, float alpha) {
    c.a = alpha;
    return c;
}
} // namespace

LockSelectionUI::SpriteSet& LockSelectionUI::SetFor(int holdType) {
    switch (static_cast<HoldCode>(holdType)) {
    case HoldCode::Tiny:
        return tinyLocks;
    case HoldCode::Small:
        return smallLocks;
    case HoldCode::Medium:
        return mediumLocks;
    case HoldCode::Large:
        return largeLocks;
    default:
        return saveLocks;
    }
}

void LockSelectionUI::BlinkLock(engine::Vector2 lockDir, int holdType) {
    static const engine::Vector2 kSides[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    SpriteSet& set = SetFor(holdType);
    for (size_t side = 0; side < 4; ++side)
        if (lockDir == kSides[side]) {
            if (LockSpriteGraphic* sprite = set[side]) StartSequence(PingPongLockRoutine(kBlinkTime, sprite));
            return;
        }
}

engine::Co LockSelectionUI::PingPongLockRoutine(float time, LockSpriteGraphic* sr) {
    if (!sr || time <= 0) co_return;
    const engine::Ref<engine::GameObject> object = sr->gameObject().ref();
    object->SetActive(true);
    const engine::Color start = WithAlpha(sr->color, 0), end = WithAlpha(sr->color, 1);
    // In over `time` seconds, then out over as long.
    const engine::Color halves[2][2] = {{start, end}, {end, start}};
    for (const auto& half : halves)
        for (float done = 0; done < 1;) {
            done = ShareDone(done, time);
            sr->color = engine::Color::Lerp(half[0], half[1], SmoothStep01(done));
            co_await engine::NextFrame();
            if (!object) co_return;
        }
    sr->color = start;
    object->SetActive(false);
}

} // namespace topout
