/*
 * Turns interleaved float stereo into compact 16-bit clips and back, or wraps a maker factory in a
 * clip that stores no samples and reports the frame count it was given.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Full scale is lopsided in 16 bits: -1 maps to -32768, but 1 would give 32768 and is clamped to
// 32767. NaN and infinity become silence.
int16_t Quantize(float x) {
    if (!std::isfinite(x)) return 0;
    return static_cast<int16_t>(std::clamp(std::lround(x * 32768.0f), -32768L, 32767L));
}

} // namespace

std::vector<float> AudioClip::Samples() const {
    std::vector<float> out(maker ? 0 : 2 * FrameCount());
    for (size_t i = 0; i < out.size(); ++i) out[i] = Sample(i);
    return out;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, const std::vector<float>& samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    // An odd sample at the end has no partner and is dropped.
    const size_t frames = samples.size() / 2;
    clip->pcm.resize(2 * frames);
    bool same = true;
    for (size_t i = 0; i < 2 * frames; i += 2) {
        clip->pcm[i] = Quantize(samples[i]);
        clip->pcm[i + 1] = Quantize(samples[i + 1]);
        same = same && clip->pcm[i] == clip->pcm[i + 1];
    }
    if (same && frames > 0) {
        // Halving in place is fine because the read index 2 * i never falls behind the write index
        // i.
        for (size_t i = 0; i < frames; ++i) clip->pcm[i] = clip->pcm[2 * i];
        clip->pcm.resize(frames);
        clip->pcm.shrink_to_fit();
        clip->channels = 1;
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Made(std::string name, size_t frames,
                                           std::function<std::unique_ptr<ClipMaker>()> maker) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->madeFrames = frames;
    clip->maker = std::move(maker);
    return clip;
}

} // namespace engine
