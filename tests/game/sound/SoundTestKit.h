#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Runtime.h"
#include "game/core/EventManager.h"

#include <memory>
#include <string>

// Its own namespace: the tests of other folders may have helpers with the same names.
namespace sound_test {

constexpr double kFrame = 1.0 / 60;

// A short clip known by its name.
inline engine::ClipRef Named(const std::string& name, float seconds = 0.1f) {
    return engine::AudioClip::FromSamples(
        name, std::vector<float>(2 * static_cast<size_t>(seconds * engine::AudioClip::kSampleRate), 0.1f));
}

inline std::string NameOf(const engine::AudioSource* source) {
    return source && source->clip ? source->clip->name : "";
}

// A runtime without sound output: sources keep their play state on the frame clock.
class SoundWorld {
public:
    SoundWorld() { bus = &rt.CreateObject("Bus").AddComponent<topout::EventManager>(); }
    engine::AudioSource& Source(const std::string& name) {
        return rt.CreateObject(name).AddComponent<engine::AudioSource>();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) rt.Frame(kFrame);
    }
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

    engine::Runtime rt;
    topout::EventManager* bus = nullptr;
};

} // namespace sound_test
