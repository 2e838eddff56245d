#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Makes a clip's sound as it plays, a block at a time, for sounds too long to keep (the music).
// Each voice that plays the clip gets a maker of its own, starting from the beginning.
class ClipMaker {
public:
    virtual ~ClipMaker() = default;
    // The next `frames` frames, interleaved stereo (-1..1).
    virtual void Make(float* interleavedStereo, size_t frames) = 0;
};

// A sound at the mixer's rate, kept as 16-bit samples: one channel when both sides are the
// same, else interleaved stereo. Or, for a long sound, no samples at all but a way to make them
// while it plays.
struct AudioClip {
    static constexpr int kSampleRate = 48000;
    // A stored sample s sounds as s * kScale (halves and quarters stay exact).
    static constexpr float kScale = 1.0f / 32768;

    std::string name;
    int channels = 2;
    std::vector<int16_t> pcm; // L, R, L, R, ... (or one value a frame)
    // Set for a clip made as it plays; it is then `madeFrames` long.
    std::function<std::unique_ptr<ClipMaker>()> maker;
    size_t madeFrames = 0;

    size_t FrameCount() const { return maker ? madeFrames : (channels == 1 ? pcm.size() : pcm.size() / 2); }
    float Length() const { return static_cast<float>(FrameCount()) / kSampleRate; }
    // Stored sample i of the clip read as interleaved stereo (i / 2 the frame, i % 2 the side).
    float Sample(size_t i) const { return pcm[channels == 1 ? i / 2 : i] * kScale; }
    // The stored sound as interleaved stereo floats (nothing for a clip made as it plays).
    std::vector<float> Samples() const;
    size_t Bytes() const { return pcm.size() * sizeof(int16_t); }

    // Interleaved stereo, clamped to -1..1 and kept in 16 bits; both sides the same once in 16
    // bits are kept as one.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, const std::vector<float>& interleavedStereo);
    static std::shared_ptr<AudioClip> Made(std::string name, size_t frames,
                                           std::function<std::unique_ptr<ClipMaker>()> maker);
};

using ClipRef = std::shared_ptr<const AudioClip>;

} // namespace engine
