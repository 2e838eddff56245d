/*
 * Keeps the newest part of a stereo stream in a ring buffer and tallies what was audible. Render
 * pulls a block from the mixer and passes it to Write, which callers may also feed directly; the
 * queries read the ring by absolute stream frame.
 */
#include "engine/audio/MemoryAudioOutput.h"

#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

MemoryAudioOutput::MemoryAudioOutput(Mixer& mixer, double keepSeconds) : MemoryAudioOutput(keepSeconds) {
    mix = &mixer;
    startFrame = endFrame = mixer.Position();
}

// At least one frame is kept, so the modulo that finds a ring slot never divides by zero.
MemoryAudioOutput::MemoryAudioOutput(double keepSeconds)
    : mix(nullptr),
      keepFrames(std::max<size_t>(1, static_cast<size_t>(std::max(0.0, keepSeconds) * Mixer::kSampleRate))) {
    ring.assign(2 * keepFrames, 0.0f);
}

void MemoryAudioOutput::Render(size_t frames) {
    if (frames == 0 || !mix) return;
    block.resize(2 * frames);
    // Another renderer may have pulled from the mixer since; the kept frames must stay on its
    // stream positions.
    if (mix->Position() != endFrame) {
        // Moving the start as well shuts the older frames out of FirstKeptFrame, since the ring
        // has a gap after them.
        startFrame = mix->Position();
        endFrame = startFrame;
    }
    mix->Render(block.data(), frames);
    Write(block.data(), frames);
}

void MemoryAudioOutput::Write(const float* stereo, size_t frames) {
    for (size_t i = 0; i < frames; ++i) {
        const uint64_t frame = endFrame + i;
        // With 240000 frames kept, frame 240001 lands in slot 1 and overwrites frame 1.
        const size_t slot = static_cast<size_t>(frame % keepFrames);
        for (int c = 0; c < 2; ++c) {
            const float s = stereo[2 * i + c];
            ring[2 * slot + c] = s;
            const float a = std::fabs(s);
            if (a > kSilence) {
                ++nonSilent;
                heardAny = true;
                lastHeardFrame = frame;
            }
            peak = std::max(peak, a);
        }
    }
    endFrame += frames;
}

size_t MemoryAudioOutput::FramesFor(double seconds) {
    // Calls that each cover 480.48 frames return 480, 480, then 481, as the carry grows from 0.48
    // to 0.96 and then spills over.
    carry += std::max(0.0, seconds) * Mixer::kSampleRate;
    // The epsilon keeps 1/60 s from landing a hair under 800 frames through rounding.
    const auto frames = static_cast<size_t>(std::floor(carry + 1e-6));
    // The epsilon can round up past the true sum, which would leave a tiny negative carry.
    carry = std::max(0.0, carry - static_cast<double>(frames));
    return frames;
}

void MemoryAudioOutput::RenderSeconds(double seconds) {
    Render(FramesFor(seconds));
}

uint64_t MemoryAudioOutput::FirstKeptFrame() const {
    // The comparison keeps the unsigned subtraction from wrapping while the ring is not yet full.
    return std::max(startFrame, endFrame > keepFrames ? endFrame - keepFrames : 0);
}

// `frame` must lie in [FirstKeptFrame(), endFrame); any other number reads the slot of a different
// frame.
float MemoryAudioOutput::SampleAt(uint64_t frame, int channel) const {
    return ring[2 * static_cast<size_t>(frame % keepFrames) + channel];
}

uint64_t MemoryAudioOutput::FirstHeardFrame(uint64_t frame) const {
    for (uint64_t f = std::max(frame, FirstKeptFrame()); f < endFrame; ++f)
        if (std::fabs(SampleAt(f, 0)) > kSilence || std::fabs(SampleAt(f, 1)) > kSilence) return f;
    return endFrame;
}

float MemoryAudioOutput::PeakSince(uint64_t frame) const {
    float p = 0;
    for (uint64_t f = std::max(frame, FirstKeptFrame()); f < endFrame; ++f)
        p = std::max({p, std::fabs(SampleAt(f, 0)), std::fabs(SampleAt(f, 1))});
    return p;
}

std::vector<float> MemoryAudioOutput::Samples(uint64_t from, size_t frames) const {
    std::vector<float> out;
    // Frames outside the kept window are left out, not zero-filled, so the result may be shorter
    // than asked or empty.
    const uint64_t begin = std::max(from, FirstKeptFrame());
    const uint64_t end = std::min<uint64_t>(from + frames, endFrame);
    for (uint64_t f = begin; f < end; ++f) {
        out.push_back(SampleAt(f, 0));
        out.push_back(SampleAt(f, 1));
    }
    return out;
}

// Resets the tallies only: the kept samples stay, so PeakSince and FirstHeardFrame still find
// earlier sound.
void MemoryAudioOutput::ClearStats() {
    nonSilent = 0;
    peak = 0;
    heardAny = false;
    lastHeardFrame = 0;
}

} // namespace engine
