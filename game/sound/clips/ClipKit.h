#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// What the game's clips are drawn with: a one-shot rendered sample by sample, and a loop
// buffer that sounds are added into around its end, so whatever crosses the loop point carries
// on at the start and the loop has no seam.

namespace topout::clips {

using engine::synth::Stereo;
constexpr int kRate = engine::synth::kRate;

// Set by a thread that makes clips nobody may want by the time they are done: once it reads
// true the makers below stop early, and what they return is thrown away.
inline thread_local const std::atomic<bool>* abandon = nullptr;
inline bool Abandoned() { return abandon && abandon->load(std::memory_order_relaxed); }
// How often (in frames) a maker looks.
constexpr size_t kAbandonCheck = 4096;
constexpr double kPi = 3.14159265358979323846;

// Making that gives way, for a thread that must not wait for a whole loop. A maker written as
// a coroutine returning Slices stops at a `co_await GiveWay{frames}` once its slice has made
// `kSliceFrames` frames of sound, and goes on from there when resumed; the makers it awaits
// share its slice. A worker resumes it until it is done; the page, once a frame.
constexpr size_t kSliceFrames = size_t{1} << 18;
struct GiveWay {
    size_t frames;
};

class [[nodiscard]] Slices {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;
    // What every maker of one outermost maker shares: where to go on, and the slice so far.
    struct Slice {
        std::coroutine_handle<> next;
        size_t made = 0;
    };
    struct promise_type {
        Slice own;
        Slice* slice = &own;
        std::coroutine_handle<> awaiting;

        Slices get_return_object() {
            own.next = Handle::from_promise(*this);
            return Slices(Handle::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct Finish {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle done) noexcept {
                promise_type& p = done.promise();
                if (!p.awaiting) return std::noop_coroutine();
                p.slice->next = p.awaiting;
                return p.awaiting;
            }
            void await_resume() noexcept {}
        };
        Finish final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        struct Pause {
            Slice* slice;
            size_t frames;
            bool await_ready() const { return (slice->made += frames) < kSliceFrames; }
            void await_suspend(std::coroutine_handle<> here) { slice->next = here; }
            void await_resume() const {}
        };
        Pause await_transform(GiveWay way) { return {slice, way.frames}; }
        Slices&& await_transform(Slices&& inner) { return std::move(inner); }
    };

    Slices(Slices&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Slices& operator=(Slices&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Slices(const Slices&) = delete;
    Slices& operator=(const Slices&) = delete;
    ~Slices() {
        if (handle) handle.destroy();
    }

    // Makes the next slice; true once everything is made.
    bool Resume() {
        if (!handle || handle.done()) return true;
        Slice& slice = *handle.promise().slice;
        slice.made = 0;
        slice.next.resume();
        return handle.done();
    }
    // The whole of it at once.
    void Finish() {
        while (!Resume()) {
        }
    }

    // Awaited by another maker: runs within that maker's slices.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(Handle outer) noexcept {
        promise_type& inner = handle.promise();
        inner.slice = outer.promise().slice;
        inner.awaiting = outer;
        inner.slice->next = handle;
        return handle;
    }
    void await_resume() const noexcept {}

private:
    explicit Slices(Handle h) : handle(h) {}
    Handle handle;
};

// 0 -> 1 with no corner at either end (the smoothstep curve: a cosine's shape without its cost).
inline float Smooth(double x) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    return static_cast<float>(x * x * (3 - 2 * x));
}

// Rises over `attack`, falls away with time constant `decay`; never a corner.
inline float Pluck(double t, double attack, double decay) {
    if (t < 0) return 0;
    return Smooth(t / attack) * static_cast<float>(std::exp(-t / decay));
}

// Equal-power position: -1 left, 1 right. Worked out once per sound.
inline Stereo Pan(float v, float pan) {
    const double a = (static_cast<double>(pan) + 1) * kPi / 4;
    return {v * static_cast<float>(std::cos(a) * std::sqrt(2.0)), v * static_cast<float>(std::sin(a) * std::sqrt(2.0))};
}

// A position that moves while the sound plays: a plain balance, cheap enough for every sample.
inline Stereo Sway(float v, float pan) { return {v * (1 - 0.5f * pan), v * (1 + 0.5f * pan)}; }

inline size_t Frames(double seconds) { return static_cast<size_t>(std::llround(std::max(0.0, seconds) * kRate)); }

// A sine of fixed pitch made by turning a phasor: no sine call per sample, for the many notes
// of the music.
class Rotor {
public:
    explicit Rotor(double hz, double phase = 0)
        : c(std::cos(2 * kPi * hz / kRate)), s(std::sin(2 * kPi * hz / kRate)), re(std::cos(phase)),
          im(std::sin(phase)) {}
    // A new pitch from here on, the phase carried over.
    void SetHz(double hz) {
        c = std::cos(2 * kPi * hz / kRate);
        s = std::sin(2 * kPi * hz / kRate);
    }
    float Next() {
        const auto out = static_cast<float>(im);
        const double r = re * c - im * s;
        im = re * s + im * c;
        re = r;
        return out;
    }

private:
    double c, s, re, im;
};

// A one-shot: `gen(t)` gives a Stereo per frame, in order. The last 10 ms are tapered to
// nothing and the result is scaled so its loudest sample sits at `peak`.
template <class Gen>
engine::ClipRef Render(const std::string& name, double seconds, float peak, Gen&& gen) {
    const size_t n = Frames(seconds);
    std::vector<float> samples(2 * n);
    constexpr double kTail = 0.01;
    for (size_t i = 0; i < n; ++i) {
        if (i % kAbandonCheck == 0 && Abandoned()) break;
        const double t = static_cast<double>(i) / kRate;
        const Stereo s = gen(t);
        const float end = Smooth((seconds - t) / kTail);
        samples[2 * i] = s.left * end;
        samples[2 * i + 1] = s.right * end;
    }
    engine::synth::Normalize(samples, peak);
    return engine::AudioClip::FromSamples(name, samples);
}

template <class Gen>
engine::ClipRef RenderMono(const std::string& name, double seconds, float peak, float pan, Gen&& gen) {
    const Stereo side = Pan(1, pan);
    return Render(name, seconds, peak, [&](double t) {
        const float v = gen(t);
        return Stereo{v * side.left, v * side.right};
    });
}

// A loop under construction.
class LoopBuffer {
public:
    explicit LoopBuffer(double seconds) : frames(Frames(seconds)), samples(2 * frames, 0.0f) {}

    size_t FrameCount() const { return frames; }
    double Seconds() const { return static_cast<double>(frames) / kRate; }

    // A sound of `seconds` starting at `start` (seconds into the loop), wrapped around the end.
    template <class Gen>
    Slices Add(double start, double seconds, Gen&& gen) {
        const size_t n = Frames(seconds);
        size_t at = Frames(start) % frames;
        for (size_t i = 0; i < n; ++i) {
            if (i % kAbandonCheck == 0) {
                if (Abandoned()) co_return;
                co_await GiveWay{kAbandonCheck};
            }
            const Stereo s = gen(static_cast<double>(i) / kRate);
            samples[2 * at] += s.left;
            samples[2 * at + 1] += s.right;
            if (++at == frames) at = 0;
        }
    }

    // A sound made once (interleaved stereo) added at `start`, scaled.
    void AddSound(const std::vector<float>& sound, double start, float gain) {
        size_t at = 2 * (Frames(start) % frames);
        size_t from = 0;
        // In runs that end at the loop's end or the sound's, so the adding stays a plain loop.
        while (from < sound.size()) {
            const size_t run = std::min(sound.size() - from, samples.size() - at);
            float* dst = samples.data() + at;
            const float* src = sound.data() + from;
            for (size_t k = 0; k < run; ++k) dst[k] += src[k] * gain;
            from += run;
            at = 0;
        }
    }

    std::vector<float>& Samples() { return samples; }
    const std::vector<float>& Samples() const { return samples; }

    // The finished loop: its average taken out of each channel (a loop has no ends to click at)
    // and scaled to `peak`. The working samples go once the clip holds its 16-bit copy.
    engine::ClipRef ToClip(const std::string& name, float peak) && {
        for (size_t c = 0; c < 2; ++c) {
            double sum = 0;
            for (size_t i = c; i < samples.size(); i += 2) sum += samples[i];
            const auto mean = static_cast<float>(sum / static_cast<double>(frames ? frames : 1));
            for (size_t i = c; i < samples.size(); i += 2) samples[i] -= mean;
        }
        engine::synth::Normalize(samples, peak);
        engine::ClipRef clip = engine::AudioClip::FromSamples(name, samples);
        std::vector<float>().swap(samples);
        return clip;
    }

private:
    size_t frames;
    std::vector<float> samples;
};

// The left channel of a clip made in the middle, placed at `pan`.
inline void AddPanned(LoopBuffer& loop, const engine::AudioClip& mono, double at, float gain, float pan) {
    const Stereo side = Pan(gain, pan);
    std::vector<float> sound(2 * mono.FrameCount());
    for (size_t i = 0; i + 1 < sound.size(); i += 2) {
        sound[i] = mono.Sample(i) * side.left;
        sound[i + 1] = mono.Sample(i) * side.right;
    }
    loop.AddSound(sound, at, 1);
}

// A steady bed of sound for a loop: `gen(t)` run over one loop and a second more, that second
// cross-faded into the start (filters settle before the loop begins, no seam at its end).
template <class Gen>
Slices AddBed(LoopBuffer& loop, Gen&& gen) {
    constexpr double kOverlap = 1.0;
    const size_t n = loop.FrameCount();
    const size_t overlap = Frames(kOverlap);
    std::vector<Stereo> raw(n + overlap);
    for (size_t i = 0; i < raw.size(); ++i) {
        if (i % kAbandonCheck == 0) {
            if (Abandoned()) co_return;
            co_await GiveWay{kAbandonCheck};
        }
        raw[i] = gen(static_cast<double>(i) / kRate);
    }
    co_await loop.Add(0, loop.Seconds(), [&](double t) {
        const size_t i = Frames(t);
        if (i >= n) return Stereo{};
        if (i >= overlap) return raw[i];
        const double x = (static_cast<double>(i) + 0.5) / static_cast<double>(overlap);
        const auto head = static_cast<float>(std::sin(0.5 * kPi * x));
        const auto tail = static_cast<float>(std::cos(0.5 * kPi * x));
        return Stereo{raw[i].left * head + raw[n + i].left * tail, raw[i].right * head + raw[n + i].right * tail};
    });
}

} // namespace topout::clips
