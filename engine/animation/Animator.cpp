/*
 * Turns elapsed time into property values and event calls, for one current state at a time. Play,
 * CrossFade, triggers and a clip's end all start a state through Enter; Advance then moves its
 * time, calls the events it passes and finishes in Sample, which writes the values and hands them
 * to the bound setters. Event handlers may start another state from inside Advance, so it abandons
 * its pass when FireEvents returns false.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <algorithm>

namespace engine {

namespace {

// CurrentState returns a reference, so its empty answer needs a string that outlives the call.
const std::string kNoState;

// Frame lengths summed in floats land a hair short of a clip's end; this close counts as there.
constexpr float kEndTolerance = 1e-5f;

} // namespace

bool Animator::Play(const std::string& state, int layer, float normalizedTime) {
    if (layer != 0) {
        Log::Warning("animator " + gameObject().name + ": no layer " + std::to_string(layer));
        return false;
    }
    const AnimatorState* found = controller ? controller->FindState(state) : nullptr;
    if (!found) {
        Log::Warning("animator " + gameObject().name + ": no state '" + state + "'");
        return false;
    }
    Enter(*found, normalizedTime, 0);
    return true;
}

bool Animator::CrossFade(const std::string& state, float seconds) {
    const AnimatorState* found = controller ? controller->FindState(state) : nullptr;
    if (!found) {
        Log::Warning("animator " + gameObject().name + ": no state '" + state + "'");
        return false;
    }
    Enter(*found, 0, seconds);
    return true;
}

bool Animator::HasState(const std::string& state) const {
    return controller && controller->FindState(state) != nullptr;
}

void Animator::StopPlayback() { stopped = true; }

void Animator::SetTrigger(const std::string& name) {
    if (!IsTriggerSet(name)) triggers.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) { std::erase(triggers, name); }

bool Animator::IsTriggerSet(const std::string& name) const {
    return std::find(triggers.begin(), triggers.end(), name) != triggers.end();
}

void Animator::SetFloat(const std::string& name, float value) {
    for (Parameter& p : parameters)
        if (p.name == name) {
            p.value = value;
            return;
        }
    parameters.push_back({name, value});
}

float Animator::GetFloat(const std::string& name, float fallback) const {
    for (const Parameter& p : parameters)
        if (p.name == name) return p.value;
    return fallback;
}

const std::string& Animator::CurrentState() const { return current ? currentName : kNoState; }

float Animator::NormalizedTime() const {
    if (!current || !current->clip || current->clip->length <= 0) return 0;
    return time / current->clip->length;
}

float Animator::Value(int property, float fallback) const {
    if (property < 0 || static_cast<size_t>(property) >= values.size() || !hasValue[static_cast<size_t>(property)])
        return fallback;
    return values[static_cast<size_t>(property)];
}

float Animator::Value(const std::string& property, float fallback) const {
    return Value(AnimationPropertyId(property), fallback);
}

void Animator::Bind(const std::string& property, std::function<void(float)> setter) {
    bindings.push_back({AnimationPropertyId(property), std::move(setter)});
}

void Animator::Update() { Advance(Runtime::Current().time().deltaTime); }

void Animator::Enter(const AnimatorState& state, float normalizedTime, float fade) {
    playing = controller;
    current = &state;
    currentName = state.name;
    const float length = state.clip ? state.clip->length : 0;
    // Play at 0.5 in a 2 s clip starts at 1 s. In a looping clip the end is the same point as the
    // start, so 1 becomes 0 below.
    time = std::clamp(normalizedTime, 0.0f, 1.0f) * length;
    if (state.clip && state.clip->loop && time >= length) time = 0;
    stopped = false;
    fresh = true;
    ended = false;
    ++serial;
    fadeLength = fade > 0 ? fade : 0;
    fadeTime = 0;
    // Copies the pose as it shows now, even part-way through an earlier fade, so interrupting a
    // fade does not jump.
    if (fadeLength > 0) fadeFrom = values;
    Sample();
}

// Takes at most one transition per call. A trigger that has no transition out of the current state
// stays set and may fire in a later one.
bool Animator::FireTriggers() {
    for (size_t i = 0; i < triggers.size(); ++i) {
        const AnimatorTransition* t = playing ? playing->FindTransition(currentName, triggers[i]) : nullptr;
        if (!t) continue;
        // Used up before the target is looked up, so a transition to a missing state logs once and
        // not on every Advance.
        triggers.erase(triggers.begin() + static_cast<std::ptrdiff_t>(i));
        const AnimatorState* to = playing->FindState(t->to);
        if (!to) {
            Log::Warning("animator " + gameObject().name + ": no state '" + t->to + "'");
            return false;
        }
        Enter(*to, 0, t->fade);
        return true;
    }
    return false;
}

float Animator::StateSpeed() const {
    return current->speedParameter.empty() ? 1.0f : GetFloat(current->speedParameter, 1.0f);
}

void Animator::Advance(float seconds) {
    if (!current) return;
    if (FireTriggers()) return;
    // The fade runs on plain `seconds`, ahead of the checks below, so it completes even while
    // playback is stopped or `speed` is 0.
    if (fadeLength > 0) {
        fadeTime += seconds;
        if (fadeTime >= fadeLength) fadeLength = 0;
    }
    const ClipPtr clip = current->clip;
    if (stopped || !clip || clip->length <= 0) {
        Sample();
        return;
    }
    const float step = seconds * speed * StateSpeed();
    // A zero or negative step holds the time and leaves `fresh` set, so events at the start time
    // stay due until playback moves.
    if (step <= 0) {
        Sample();
        return;
    }
    const float length = clip->length;
    bool inclusive = fresh;
    fresh = false;
    float from = time, to = time + step;
    if (clip->loop) {
        // In a 1 s clip at 0.9, a step of 0.3 makes `to` 1.2: events in (0.9, 1] fire, `to`
        // becomes 0.2, then those in [0, 0.2] fire. A step longer than the clip goes round several
        // times.
        while (to >= length * (1 - kEndTolerance)) {
            time = length;
            if (!FireEvents(*clip, from, length, inclusive)) return;
            to = std::max(0.0f, to - length);
            from = 0;
            inclusive = true;
        }
        time = to;
        if (!FireEvents(*clip, from, to, inclusive)) return;
        Sample();
        return;
    }
    time = to >= length * (1 - kEndTolerance) ? length : to;
    if (!FireEvents(*clip, from, time, inclusive)) return;
    // `ended` lets this run once per entry, so a missing next state is not logged each frame. Time
    // left past the end is dropped: the next state starts at 0.
    if (time >= length && !ended) {
        ended = true;
        if (!current->next.empty()) {
            const AnimatorState* next = playing->FindState(current->next);
            if (next) {
                Enter(*next, 0, current->nextFade);
                return;
            }
            Log::Warning("animator " + gameObject().name + ": no state '" + current->next + "'");
        }
    }
    Sample();
}

bool Animator::FireEvents(const AnimationClip& clip, float from, float to, bool inclusiveStart) {
    // An empty range has no events, except at 0 when inclusive: a loop that lands exactly on its
    // start must fire its events there, because the next range leaves out `from`.
    if (to <= from && !(inclusiveStart && to == from && to == 0)) return true;
    const unsigned mine = serial;
    for (size_t i = 0; i < clip.events.size(); ++i) {
        const AnimationEvent& e = clip.events[i];
        const bool inside = inclusiveStart ? e.time >= from && e.time <= to : e.time > from && e.time <= to;
        if (!inside) continue;
        const std::string function = e.function;
        Dispatch(function);
        // Either a handler entered another state, which has already sampled its own pose, or this
        // animator was destroyed; the remaining events are dropped.
        if (serial != mine || destroyed()) return false;
    }
    return true;
}

void Animator::Dispatch(const std::string& function) {
    // Collected before the first call, so a handler that adds components does not disturb the walk
    // over them. A receiver disabled by an earlier one still hears this event.
    std::vector<AnimationEventReceiver*> receivers;
    for (const auto& component : gameObject().Components())
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(component.get()))
            if (component->isActiveAndEnabled()) receivers.push_back(receiver);
    for (AnimationEventReceiver* receiver : receivers) receiver->OnAnimationEvent(function);
}

void Animator::Sample() {
    if (!current || !current->clip) return;
    const AnimationClip& clip = *current->clip;
    const float t = clip.length > 0 ? time / clip.length : 0;
    float w = 1;
    if (fadeLength > 0) {
        const float u = std::clamp(fadeTime / fadeLength, 0.0f, 1.0f);
        // Smoothstep easing: 0.1 s into a 0.4 s fade, u is 0.25 and w is about 0.156, so a value
        // going from 2 to 10 reads 3.25.
        w = u * u * (3 - 2 * u);
    }
    for (const AnimationTrack& track : clip.tracks) {
        const auto p = static_cast<size_t>(track.property);
        if (p >= values.size()) {
            values.resize(p + 1, 0.0f);
            hasValue.resize(p + 1, 0);
        }
        float v = track.Sample(t);
        if (w < 1 && p < fadeFrom.size() && hasValue[p]) v = fadeFrom[p] + (v - fadeFrom[p]) * w;
        values[p] = v;
        hasValue[p] = 1;
    }
    for (const Binding& b : bindings)
        if (static_cast<size_t>(b.property) < values.size() && hasValue[static_cast<size_t>(b.property)])
            b.setter(values[static_cast<size_t>(b.property)]);
}

} // namespace engine
