/*
 * Starts and stops one sound, either as a mixer voice or, without a mixer, as a clock advanced in
 * Update. Begin stops whatever ran before and picks one of the two; isPlaying and time then read
 * from the one in use.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Detaches the voice, which holds a raw pointer to this source and may go on fading after it is
// gone.
AudioSource::~AudioSource() { Stop(); }

void AudioSource::Play() { Begin(0); }

void AudioSource::PlayDelayed(float seconds) { Begin(std::max(0.0f, seconds)); }

void AudioSource::Begin(double delaySeconds) {
    if (destroyed()) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on " + gameObject().name + " cannot play while it is inactive.");
        return;
    }
    Stop();
    if (!clip || clip->FrameCount() == 0) return;
    if (Mixer* m = gameObject().runtime().mixer()) {
        // Rounded to whole samples: at 48000 per second, a delay of 0.5 s starts 24000 frames
        // after the current position.
        const auto delay = static_cast<uint64_t>(std::llround(delaySeconds * Mixer::kSampleRate));
        voice = m->Start(clip, m->Position() + delay, this, volume, pan, loop);
        if (voice) mixer = m;
        return;
    }
    silentPlaying = true;
    silentTime = -delaySeconds;
}

void AudioSource::Stop() {
    silentPlaying = false;
    silentTime = 0;
    // Mixer::Stop forgets this source, clearing both fields.
    if (mixer) mixer->Stop(voice);
    mixer = nullptr;
    voice = 0;
}

bool AudioSource::isPlaying() const { return mixer ? mixer->IsPlaying(voice) : silentPlaying; }

float AudioSource::time() const {
    if (mixer) return mixer->Time(voice);
    return silentPlaying ? static_cast<float>(std::max(0.0, silentTime)) : 0.0f;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Update() {
    if (!silentPlaying) return;
    const Runtime* rt = Runtime::CurrentOrNull();
    if (!rt || !clip) return;
    // Uses unscaled time, and a delayed start counts up from below zero: after PlayDelayed(2) it
    // reaches the clip's first sample 2 s later.
    silentTime += rt->time().unscaledDeltaTime;
    const double length = static_cast<double>(clip->FrameCount()) / AudioClip::kSampleRate;
    if (silentTime < length) return;
    if (loop)
        silentTime = std::fmod(silentTime, length);
    else
        Stop();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

} // namespace engine
