/*
 * Sums the playing voices into one stereo block, then applies the master gain and the limiter.
 * Each voice runs from Start through Mix, once per Render, until its clip ends or its fade after
 * Stop reaches silence; Render then erases it. Voice and owning source point at each other, so the
 * link is cut on both sides whenever a voice is stopped, finishes or dies with the mixer. Starts
 * are absolute stream frames, compared with a position that moves on only after the whole block is
 * mixed.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// One frame's gain change: 1/240 at 48000 Hz, so going from 0 to 1 takes 5 ms and going from 0 to
// 0.5 takes half that.
constexpr float kRampStep = 1.0f / Mixer::kRampFrames;

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Balance rather than a pan law: a centred source plays its clip untouched, and turning it to one
// side only fades the other channel.
void TargetGains(float volume, float pan, float& left, float& right) {
    const float v = Clamp01(volume);
    const float p = std::clamp(pan, -1.0f, 1.0f);
    left = v * (p > 0 ? 1 - p : 1);
    right = v * (p < 0 ? 1 + p : 1);
}

// The min and max make the value land exactly on the target, and the tests for equal gains in
// AddRun, Mix and Render rely on that.
float Approach(float value, float target) {
    if (value < target) return std::min(value + kRampStep, target);
    return std::max(value - kRampStep, target);
}

} // namespace

// One playing or waiting sound. The cursor counts clip frames while startFrame counts stream
// frames, so the two are never compared directly.
struct Mixer::Voice {
    VoiceId id = 0;
    ClipRef clip;
    AudioSource* owner = nullptr;
    uint64_t startFrame = 0;
    size_t cursor = 0; // next clip frame
    bool loop = false;
    bool begun = false;    // has produced its first frame
    bool stopping = false; // fading out to silence
    float targetL = 1, targetR = 1;
    float gainL = 1, gainR = 1;
    // A clip made as it plays: its maker, and the block it made last.
    std::unique_ptr<ClipMaker> maker;
    std::vector<float> made;
};

// Adds `run` frames of the voice, read through `at(frame, side)`, into dst at the voice's gains.
template <class Read>
void Mixer::AddRun(Voice& v, float* dst, size_t run, Read&& at) {
    // Settled gains need no ramp, so the usual case skips two Approach calls a frame.
    if (v.gainL == v.targetL && v.gainR == v.targetR) {
        const float gl = v.gainL, gr = v.gainR;
        for (size_t k = 0; k < run; ++k) {
            dst[2 * k] += at(k, 0) * gl;
            dst[2 * k + 1] += at(k, 1) * gr;
        }
        return;
    }
    for (size_t k = 0; k < run; ++k) {
        v.gainL = Approach(v.gainL, v.targetL);
        v.gainR = Approach(v.gainR, v.targetR);
        dst[2 * k] += at(k, 0) * v.gainL;
        dst[2 * k + 1] += at(k, 1) * v.gainR;
    }
}

Mixer::Mixer() = default;

Mixer::~Mixer() {
    // Sources may outlive the mixer and must not keep a pointer to it.
    for (Voice& v : voices)
        Release(v);
}

void Mixer::Release(Voice& voice) {
    if (!voice.owner) return;
    voice.owner->mixer = nullptr;
    voice.owner->voice = 0;
    voice.owner = nullptr;
}

size_t Mixer::VoiceCount() const { return voices.size(); }

void Mixer::SetMasterVolume(float volume) { master = volume < 0 ? 0 : (volume > kMaxMaster ? kMaxMaster : volume); }

// The tanh has slope 1 at the knee, so the curve joins the straight part without a corner. An
// input of 1 gives 0.8 + 0.2 * tanh(1), about 0.95, and larger inputs close in on 1.
float Mixer::SoftClip(float x) {
    const float a = std::fabs(x);
    if (a <= kKnee) return x;
    const float room = 1 - kKnee;
    const float bent = kKnee + room * std::tanh((a - kKnee) / room);
    return x < 0 ? -bent : bent;
}

Mixer::VoiceId Mixer::Start(const ClipRef& clip, uint64_t startFrame, AudioSource* owner, float volume,
                            float pan, bool loop) {
    // An empty clip must not become a voice: looping, it would give runs of 0 frames and Mix would
    // never leave its loop.
    if (!clip || clip->FrameCount() == 0) return 0;
    Voice v;
    v.id = nextVoiceId++;
    v.clip = clip;
    v.owner = owner;
    // A start that already lies in the past becomes the next frame to be rendered.
    v.startFrame = std::max(startFrame, position);
    v.loop = loop;
    if (clip->maker) v.maker = clip->maker();
    TargetGains(volume, pan, v.targetL, v.targetR);
    voices.push_back(std::move(v));
    return voices.back().id;
}

Mixer::VoiceId Mixer::PlayOneShot(const ClipRef& clip, float volume, float pan, double delaySeconds) {
    const double delay = std::max(0.0, delaySeconds);
    // Half a second of delay is 24000 frames on top of the current position; a negative delay
    // counts as none.
    return Start(clip, position + static_cast<uint64_t>(std::llround(delay * kSampleRate)), nullptr, volume,
                 pan, false);
}

// The pointer goes into the voices vector, so it holds only until a voice is added or erased.
Mixer::Voice* Mixer::Find(VoiceId id) {
    if (id == 0) return nullptr;
    for (Voice& v : voices)
        if (v.id == id) return &v;
    return nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const { return const_cast<Mixer*>(this)->Find(id); }

void Mixer::Stop(VoiceId id) {
    Voice* v = Find(id);
    if (!v) return;
    // Must come before the targets are set to 0: with an owner still attached, the next Mix would
    // overwrite them with the owner's volume and pan.
    Release(*v);
    if (!v->begun) {
        // Never heard: nothing to fade.
        voices.erase(voices.begin() + (v - voices.data()));
        return;
    }
    v->stopping = true;
    // The clip may end before the fade does; without looping the voice simply finishes there.
    v->loop = false;
    v->targetL = v->targetR = 0;
}

bool Mixer::IsPlaying(VoiceId id) const {
    const Voice* v = Find(id);
    return v && !v->stopping;
}

float Mixer::Time(VoiceId id) const {
    const Voice* v = Find(id);
    if (!v) return 0;
    return static_cast<float>(static_cast<double>(v->cursor) / kSampleRate);
}

bool Mixer::Mix(Voice& v, float* out, size_t frames) {
    if (v.owner) {
        TargetGains(v.owner->volume, v.owner->pan, v.targetL, v.targetR);
        v.loop = v.owner->loop;
    }
    const uint64_t end = position + frames;
    if (v.startFrame >= end) return true;
    // A voice can start inside a block: at position 800 with a start of 1000, the first 200 frames
    // are left alone.
    size_t i = v.startFrame > position ? static_cast<size_t>(v.startFrame - position) : 0;
    if (!v.begun) {
        // A clip starts at its own first sample; the clip's attack is the fade-in.
        v.begun = true;
        v.gainL = v.targetL;
        v.gainR = v.targetR;
    }
    const AudioClip& clip = *v.clip;
    const size_t clipFrames = clip.FrameCount();
    // One block may take several runs. A looping clip of 300 frames fills a block of 800 with runs
    // of 300, 300 and 200.
    while (i < frames) {
        // Run to the end of the block or of the clip, whichever comes first.
        const size_t run = std::min(frames - i, clipFrames - v.cursor);
        float* dst = out + 2 * i;
        if (v.maker) {
            v.made.resize(2 * run);
            v.maker->Make(v.made.data(), run);
            const float* src = v.made.data();
            AddRun(v, dst, run, [src](size_t k, int side) { return src[2 * k + static_cast<size_t>(side)]; });
        } else if (clip.channels == 1) {
            const int16_t* src = clip.pcm.data() + v.cursor;
            AddRun(v, dst, run, [src](size_t k, int) { return src[k] * AudioClip::kScale; });
        } else {
            const int16_t* src = clip.pcm.data() + 2 * v.cursor;
            AddRun(v, dst, run,
                   [src](size_t k, int side) { return src[2 * k + static_cast<size_t>(side)] * AudioClip::kScale; });
        }
        i += run;
        v.cursor += run;
        // Both gains stay at 0 once the fade reaches it, so the rest of the run added nothing and
        // the voice can go.
        if (v.stopping && v.gainL == 0 && v.gainR == 0) return false;
        if (v.cursor >= clipFrames) {
            if (!v.loop) return false;
            v.cursor = 0;
        }
    }
    return true;
}

void Mixer::Render(float* out, size_t frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    // The index stays put after an erase, because the next voice has moved into that slot.
    for (size_t n = 0; n < voices.size();) {
        if (Mix(voices[n], out, frames)) {
            ++n;
            continue;
        }
        Release(voices[n]);
        voices.erase(voices.begin() + static_cast<std::ptrdiff_t>(n));
    }
    const float target = muted ? 0.0f : master;
    // Settings applied before the first sound start there instead of gliding in.
    if (position == 0) masterGain = target;
    for (size_t i = 0; i < frames; ++i) {
        if (masterGain != target) masterGain = Approach(masterGain, target);
        // The limiter comes after the master gain, so a master above 1 is bent under full scale
        // too.
        out[2 * i] = SoftClip(out[2 * i] * masterGain);
        out[2 * i + 1] = SoftClip(out[2 * i + 1] * masterGain);
    }
    position += frames;
}

} // namespace engine
