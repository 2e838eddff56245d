#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Animated properties are named ("hip.x", "alpha") and known by a small number once interned,
// so sampling a clip never touches a string.
int AnimationPropertyId(const std::string& name);
const std::string& AnimationPropertyName(int id);

// How a value travels from the previous key to this one.
enum class KeyEase { Linear, Smooth, EaseIn, EaseOut, Step };

struct Keyframe {
    float time = 0;  // normalised: 0 the clip's start, 1 its end
    float value = 0;
    KeyEase ease = KeyEase::Smooth;
};

// One property through a clip: before the first key it holds the first value, after the last
// key the last value.
struct AnimationTrack {
    int property = -1;
    std::vector<Keyframe> keys;  // by time

    float Sample(float normalizedTime) const;
    // Adds a key, keeping the keys in time order (a key at an existing time replaces it).
    AnimationTrack& Key(float time, float value, KeyEase ease = KeyEase::Smooth);
};

// A named call from inside a clip, `time` seconds after its start.
struct AnimationEvent {
    float time = 0;
    std::string function;
};

// A clip: its length in seconds at speed 1, the tracks it drives and the events it calls.
// A looping clip starts over at its end; any other holds its last pose.
struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // by time

    // The track of `property`, made on first use.
    AnimationTrack& Track(const std::string& property);
    const AnimationTrack* FindTrack(int property) const;
    // Adds an event, keeping the events in time order (after any others at the same time).
    void AddEvent(float time, std::string function);
};

using ClipPtr = std::shared_ptr<AnimationClip>;

} // namespace engine
