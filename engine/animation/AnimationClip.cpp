/*
 * Gives property names small ids and works out the value of keyed tracks at a given time. The
 * names sit in one table for the whole process that only grows, so an id keeps its meaning while
 * the program runs, but it depends on the order of first use and should not be stored between
 * runs. Key and AddEvent insert in time order, and Sample relies on that order.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

// The two members mirror each other: names[id] is the name that ids maps to id.
struct PropertyNames {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

float Ease(KeyEase ease, float u) {
    switch (ease) {
    case KeyEase::Linear:
        return u;
    case KeyEase::Smooth:
        // At u 0.25 this gives 0.0625 * 2.5, about 0.16: a slow start and a slow end.
        return u * u * (3 - 2 * u);
    case KeyEase::EaseIn:
        return u * u;
    case KeyEase::EaseOut:
        return 1 - (1 - u) * (1 - u);
    case KeyEase::Step:
        return u < 1 ? 0.0f : 1.0f;
    }
    return u;
}

} // namespace

int AnimationPropertyId(const std::string& name) {
    PropertyNames& n = Names();
    // The current size is the index the name will get if it is new; a known name keeps its id.
    auto [it, added] = n.ids.try_emplace(name, static_cast<int>(n.names.size()));
    if (added) n.names.push_back(name);
    return it->second;
}

const std::string& AnimationPropertyName(int id) {
    static const std::string none;
    const PropertyNames& n = Names();
    return id >= 0 && id < static_cast<int>(n.names.size()) ? n.names[static_cast<size_t>(id)] : none;
}

float AnimationTrack::Sample(float t) const {
    if (keys.empty()) return 0;
    // Written so that a NaN time (a clip of infinite length) holds the first pose.
    if (!(t > keys.front().time)) return keys.front().value;
    // Past this check t lies strictly between the first and last keys, so the scan below stops
    // before the end.
    if (!(t < keys.back().time)) return keys.back().value;
    // The first key after t; keys are few, so a linear scan beats a search.
    size_t i = 1;
    while (keys[i].time < t) ++i;
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i];
    const float span = b.time - a.time;
    const float u = span > 0 ? (t - a.time) / span : 1.0f;
    return a.value + (b.value - a.value) * Ease(b.ease, u);
}

AnimationTrack& AnimationTrack::Key(float time, float value, KeyEase ease) {
    auto at = std::lower_bound(keys.begin(), keys.end(), time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys.end() && at->time == time)
        *at = {time, value, ease};
    else
        keys.insert(at, {time, value, ease});
    return *this;
}

AnimationTrack& AnimationClip::Track(const std::string& property) {
    const int id = AnimationPropertyId(property);
    for (AnimationTrack& track : tracks)
        if (track.property == id) return track;
    // This can move the tracks, so a reference from an earlier call may no longer hold once a new
    // property is added.
    tracks.push_back({id, {}});
    return tracks.back();
}

const AnimationTrack* AnimationClip::FindTrack(int property) const {
    for (const AnimationTrack& track : tracks)
        if (track.property == property) return &track;
    return nullptr;
}

void AnimationClip::AddEvent(float time, std::string function) {
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, {time, std::move(function)});
}

} // namespace engine
