#pragma once

#include "engine/audio/AudioClip.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine::testclips {

// A clip whose left channel at frame i is left(i) and right channel right(i).
inline ClipRef Clip(size_t frames, const std::function<float(size_t)>& left,
                    const std::function<float(size_t)>& right) {
    std::vector<float> samples;
    for (size_t i = 0; i < frames; ++i) {
        samples.push_back(left(i));
        samples.push_back(right(i));
    }
    return AudioClip::FromSamples("test", samples);
}

inline ClipRef Constant(size_t frames, float left, float right) {
    return Clip(
        frames, [=](size_t) { return left; }, [=](size_t) { return right; });
}

// Each frame different, so an offset or a skipped frame shows.
inline ClipRef Ramp(size_t frames) {
    return Clip(
        frames, [=](size_t i) { return 0.5f * static_cast<float>(i + 1) / frames; },
        [=](size_t i) { return -0.25f * static_cast<float>(i + 1) / frames; });
}

} // namespace engine::testclips
