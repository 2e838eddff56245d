#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Mixer;

// The headless sound device: keeps the last few seconds of the stream in memory and a record of
// what was heard, so a test can ask whether a sound played. It either renders a mixer itself
// or is handed the blocks someone else mixed (Write). Frames are numbered on the mixer's stream
// position, the same count PlayDelayed places its starts on; a written stream starts at 0, as
// a new mixer does.
class MemoryAudioOutput {
public:
    // Samples quieter than this (about -80 dBFS) count as silence.
    static constexpr float kSilence = 1e-4f;

    explicit MemoryAudioOutput(Mixer& mixer, double keepSeconds = 5);
    // An output that is only written to.
    explicit MemoryAudioOutput(double keepSeconds = 5);

    // Keeps the next `frames` stereo frames of the stream.
    void Write(const float* interleavedStereo, size_t frames);
    // The frames a frame of `seconds` covers, carrying the fraction of a sample over, so a run
    // of 1/60 s frames takes 800 frames each and a run of any length drifts by less than one.
    size_t FramesFor(double seconds);

    // Renders this many frames from the mixer into the kept buffer.
    void Render(size_t frames);
    // Renders a frame's length of stream (FramesFor).
    void RenderSeconds(double seconds);

    // ---- what was heard ----
    // Stream frames this output has covered: [firstFrame, endFrame).
    uint64_t EndFrame() const { return endFrame; }
    uint64_t FirstKeptFrame() const;
    // Samples (not frames) louder than kSilence since this output began.
    uint64_t NonSilentSamples() const { return nonSilent; }
    float Peak() const { return peak; }
    // Whether any sample from stream frame `frame` on was louder than kSilence (not bounded by
    // the kept window).
    bool PlayedSince(uint64_t frame) const { return heardAny && lastHeardFrame >= frame; }
    // The first kept frame at or after `frame` that is not silent; EndFrame() when there is none.
    uint64_t FirstHeardFrame(uint64_t frame) const;
    // The loudest sample over the kept frames from `frame` on.
    float PeakSince(uint64_t frame) const;
    // Interleaved stereo copy of kept frames [from, from + frames), cut to what is kept.
    std::vector<float> Samples(uint64_t from, size_t frames) const;
    void ClearStats();

private:
    float SampleAt(uint64_t frame, int channel) const;

    Mixer* mix; // nullptr: written to
    std::vector<float> ring; // interleaved, keepFrames long
    size_t keepFrames;
    std::vector<float> block;
    uint64_t startFrame = 0; // stream frame this output began at
    uint64_t endFrame = 0;
    double carry = 0;
    uint64_t nonSilent = 0;
    float peak = 0;
    bool heardAny = false;
    uint64_t lastHeardFrame = 0;
};

} // namespace engine
