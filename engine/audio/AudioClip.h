#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound in memory: interleaved stereo float samples (-1..1) at the mixer's rate.
struct AudioClip {
    static constexpr int kSampleRate = 48000;
    std::string name;
    std::vector<float> samples; // L, R, L, R, ...
    size_t FrameCount() const { return samples.size() / 2; }
    float Length() const { return static_cast<float>(FrameCount()) / kSampleRate; }
};

using ClipRef = std::shared_ptr<const AudioClip>;

} // namespace engine
