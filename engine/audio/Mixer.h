#pragma once

#include "engine/audio/AudioClip.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class AudioSource;

// Mixes every playing voice into one interleaved stereo stream at AudioClip::kSampleRate, from
// 16-bit clips (mono or stereo) or from clips made as they play.
// The runtime owns it (Runtime::EnableSound) and calls Render on the main thread once a frame
// for as many frames as the platform wants, so nothing here locks. The stream position counts rendered frames;
// a delayed start is placed on that count, so it is exact to the sample however the backend
// slices its buffers.
class Mixer {
public:
    static constexpr int kSampleRate = AudioClip::kSampleRate;
    // Volume, pan and stop changes glide over this many frames (5 ms) so they never click.
    static constexpr int kRampFrames = kSampleRate / 200;

    using VoiceId = uint64_t; // 0 is "no voice"; a mixer never reuses an id

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Mixes all playing voices into the buffer (overwriting it) and advances them.
    void Render(float* interleavedStereo, size_t frames);
    // Frames rendered so far.
    uint64_t Position() const { return position; }

    // 0 is silence, 1 the mix as it is; above 1 lifts a quiet mix (up to kMaxMaster).
    static constexpr float kMaxMaster = 4;
    void SetMasterVolume(float volume);
    float MasterVolume() const { return master; }
    void SetMuted(bool value) { muted = value; }
    bool Muted() const { return muted; }

    // A fire-and-forget voice (no component behind it), e.g. an effect picked from a set.
    VoiceId PlayOneShot(const ClipRef& clip, float volume = 1, float pan = 0, double delaySeconds = 0);

    // ---- voices (AudioSource drives these; game code normally uses sources) ----
    // Starts a voice at stream position startFrame (now or later). A voice with an owner reads
    // the owner's volume, pan and loop at every Render.
    VoiceId Start(const ClipRef& clip, uint64_t startFrame, AudioSource* owner, float volume, float pan,
                  bool loop);
    // Fades the voice out over kRampFrames (or cuts it when it has not started yet); its owner
    // is forgotten at once.
    void Stop(VoiceId id);
    // Started or waiting for its start, and not yet faded out or past its end.
    bool IsPlaying(VoiceId id) const;
    // Seconds into the clip (0 while waiting for a delayed start).
    float Time(VoiceId id) const;
    // Voices that still produce sound or wait to (fading tails included).
    size_t VoiceCount() const;

    // Limiter applied to the summed stream: linear up to kKnee, then bends smoothly so the
    // output never leaves -1..1.
    static constexpr float kKnee = 0.8f;
    static float SoftClip(float x);

private:
    struct Voice;
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    // Adds the voice into out; false once it has finished.
    bool Mix(Voice& voice, float* out, size_t frames);
    template <class Read>
    static void AddRun(Voice& voice, float* dst, size_t run, Read&& at);
    static void Release(Voice& voice);

    std::vector<Voice> voices;
    uint64_t nextVoiceId = 1;
    uint64_t position = 0;
    float master = 1;
    float masterGain = 1; // follows master (and mute) with the same ramp as voices
    bool muted = false;
};

} // namespace engine
