#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Tweens move one value to a target over a duration along an ease; delayed calls run a function
// after a wait. Both belong to a scene object or component and end with it without a word: a
// tween whose target was destroyed is dropped, its setter and on-complete never called again.
//
//   TweenMove(transform(), {0, 2, 0}, 0.3f, Ease::OutBack).Delay(0.1f).OnComplete([] { ... });
//   DelayedCall(*this, 1.5f, [this] { ShowHint(); });
//   KillTweens(*this);
//
// Tweens advance once a frame after the timed sequences. The frame on which a tween's time
// reaches its end sets exactly the end value, then calls its on-complete. Starting a tween does
// not stop the others on the same value; they run side by side and the later one wins each frame.

namespace engine {

class CanvasGroup;
class Component;
class GameObject;
class Text;
class Transform;
class Tweens;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutBack,
    InBack,
    OutExpo,
};

// Progress t in [0, 1] (clamped) through the ease; 0 gives exactly 0 and 1 exactly 1. The Back
// eases leave [0, 1] on the way.
float Evaluate(Ease ease, float t);

// What a tween belongs to: a scene object (a transform counts as its object) or a component.
class TweenTarget {
public:
    TweenTarget(GameObject& object);
    TweenTarget(Transform& transform);
    TweenTarget(Component& component);

    bool Alive() const { return object.Address() ? object.Alive() : component.Alive(); }
    const void* Address() const {
        return object.Address() ? static_cast<const void*>(object.Address())
                                : static_cast<const void*>(component.Address());
    }

private:
    Ref<GameObject> object;
    Ref<Component> component;
};

// A started tween or delayed call. Every call is a no-op once it has finished or been killed.
class TweenHandle {
public:
    TweenHandle() = default;

    bool Running() const;
    // Waits this long (in the tween's own time) before the value starts to move. The start value
    // was read when the tween was made.
    TweenHandle& Delay(float seconds);
    TweenHandle& SetEase(Ease ease);
    TweenHandle& OnComplete(std::function<void()> fn);
    // Runs on real time: menus keep animating under a paused time scale.
    TweenHandle& Unscaled(bool value = true);
    // With complete, the value jumps to its end and the on-complete runs.
    void Kill(bool complete = false);

private:
    friend class Tweens;
    TweenHandle(Ref<Tweens> owner, uint64_t tweenId) : tweens(owner), id(tweenId) {}
    Ref<Tweens> tweens;
    uint64_t id = 0;
};

class Tweens {
public:
    Tweens();
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // The general form: apply receives the eased progress (exactly 1 on the last step).
    TweenHandle Start(TweenTarget target, float duration, Ease ease, std::function<void(float)> apply);

    TweenHandle Float(TweenTarget target, float from, float to, float duration,
                      std::function<void(float)> setter, Ease ease = Ease::OutQuad);
    // Named after the type, so the type is spelled in full here.
    TweenHandle Color(TweenTarget target, engine::Color from, engine::Color to, float duration,
                      std::function<void(engine::Color)> setter, Ease ease = Ease::OutQuad);
    // Local position; MoveWorld goes through the world position so a moving parent is followed.
    TweenHandle Move(Transform& transform, Vector3 to, float duration, Ease ease = Ease::OutQuad);
    TweenHandle MoveWorld(Transform& transform, Vector3 to, float duration, Ease ease = Ease::OutQuad);
    // Local Euler angles, each axis straight from its start value (no wrapping at 360).
    TweenHandle Rotate(Transform& transform, Vector3 toEuler, float duration, Ease ease = Ease::OutQuad);
    TweenHandle Alpha(CanvasGroup& group, float to, float duration, Ease ease = Ease::OutQuad);
    TweenHandle TextAlpha(Text& text, float to, float duration, Ease ease = Ease::OutQuad);
    // Scaled time unless the handle asks for Unscaled.
    TweenHandle DelayedCall(TweenTarget target, float seconds, std::function<void()> fn);

    // Every tween and delayed call of exactly this target (not those of its components). With
    // complete, each jumps to its end value and runs its on-complete; delayed calls run now.
    void Kill(const TweenTarget& target, bool complete = false);
    void KillAll();
    // Tweens and delayed calls not yet finished or killed.
    size_t Count() const;
    size_t Count(const TweenTarget& target) const;

    // Frame step after the timed sequences. Tweens started during the step wait for the next one.
    void Advance(float scaledDelta, float unscaledDelta);

private:
    friend class TweenHandle;
    struct Entry;

    Entry* Find(uint64_t id) const;
    TweenHandle Add(TweenTarget target, float duration, Ease ease, std::function<void(float)> apply);
    void Finish(Entry& entry, bool complete);

    // Boxed so an entry stays put while callbacks add tweens; dead ones are swept after a step.
    std::vector<std::unique_ptr<Entry>> entries;
    uint64_t nextId = 1;
    int advancing = 0;
    std::shared_ptr<LifeToken> life = std::make_shared<LifeToken>();
};

// The same, on the running world's tweens.
TweenHandle TweenFloat(TweenTarget target, float from, float to, float duration,
                       std::function<void(float)> setter, Ease ease = Ease::OutQuad);
TweenHandle TweenColor(TweenTarget target, Color from, Color to, float duration,
                       std::function<void(Color)> setter, Ease ease = Ease::OutQuad);
TweenHandle TweenMove(Transform& transform, Vector3 to, float duration, Ease ease = Ease::OutQuad);
TweenHandle TweenMoveWorld(Transform& transform, Vector3 to, float duration, Ease ease = Ease::OutQuad);
TweenHandle TweenRotate(Transform& transform, Vector3 toEuler, float duration, Ease ease = Ease::OutQuad);
TweenHandle TweenAlpha(CanvasGroup& group, float to, float duration, Ease ease = Ease::OutQuad);
TweenHandle TweenTextAlpha(Text& text, float to, float duration, Ease ease = Ease::OutQuad);
TweenHandle DelayedCall(TweenTarget target, float seconds, std::function<void()> fn);
void KillTweens(const TweenTarget& target, bool complete = false);

} // namespace engine
