#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnimatorController;
struct AnimationClip;
struct AnimatorState;

// Components on an animator's object that implement this hear the events of its clips.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& function) = 0;
};

// Runs a state machine on its object: plays states by name, advances them every frame by the
// frame time times `speed` times the state's speed parameter, calls the clips' events on the
// object's receivers as playback passes them, follows transitions at a clip's end and on
// triggers, and keeps the values the tracks set (cross-fading from the old pose when a
// transition fades). A state that is not in the machine plays nothing: one log line, and the
// current state goes on.
class Animator : public Component {
public:
    int UpdateOrder() const override { return update_order::kAnimation; }
    std::shared_ptr<AnimatorController> controller;
    // Scales all playback; 0 holds the state where it is (scrubbing by Play's time).
    float speed = 1;

    // Starts `state` at `normalizedTime` (0 its start, 1 its end), without a fade. Only layer 0
    // exists. Returns false when the machine has no such state.
    bool Play(const std::string& state, int layer = 0, float normalizedTime = 0);
    // Starts `state` from its beginning, fading from the current pose over `seconds`.
    bool CrossFade(const std::string& state, float seconds);
    bool HasState(const std::string& state) const;
    // Halts playback: the pose stays, time stands still until the next Play.
    void StopPlayback();

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    // `fallback` when the parameter was never set.
    float GetFloat(const std::string& name, float fallback = 0) const;

    // The playing state (empty before the first Play) and how far it is, 0 to 1 (past 1 never
    // for a clip that does not loop).
    const std::string& CurrentState() const;
    float NormalizedTime() const;
    bool IsPlaying() const { return current != nullptr && !stopped; }

    // The value a track last set for `property` (cross-faded), or `fallback` when none did.
    float Value(int property, float fallback = 0) const;
    float Value(const std::string& property, float fallback = 0) const;
    // Calls `setter` with the property's value every time the pose is sampled.
    void Bind(const std::string& property, std::function<void(float)> setter);

    // Moves playback on by `seconds` of game time; the frame loop calls it from Update.
    void Advance(float seconds);

protected:
    void Update() override;

private:
    struct Parameter {
        std::string name;
        float value = 0;
    };
    struct Binding {
        int property;
        std::function<void(float)> setter;
    };

    void Enter(const AnimatorState& state, float normalizedTime, float fade);
    bool FireTriggers();
    // Calls the events between `from` and `to` seconds; false when a handler changed the state.
    bool FireEvents(const AnimationClip& clip, float from, float to, bool inclusiveStart);
    void Sample();
    float StateSpeed() const;
    void Dispatch(const std::string& function);

    // The machine of the playing state, kept alive while it plays.
    std::shared_ptr<AnimatorController> playing;
    const AnimatorState* current = nullptr;
    std::string currentName;
    bool ended = false;  // the clip that does not loop reached its end
    float time = 0;  // seconds into the current clip
    bool stopped = false;
    bool fresh = false;  // entered and not advanced yet: events at the start time are due
    // Bumped by every state change, so event handlers that start another state end the
    // processing of the old one.
    unsigned serial = 0;
    float fadeTime = 0, fadeLength = 0;
    std::vector<float> values, fadeFrom;
    std::vector<char> hasValue;
    std::vector<std::string> triggers;
    std::vector<Parameter> parameters;
    std::vector<Binding> bindings;
};

} // namespace engine
