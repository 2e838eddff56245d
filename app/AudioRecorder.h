#pragma once

#include "engine/platform/Platform.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace app {

// --record-audio: the platform the runtime talks to, passing everything through to the real
// one and keeping a copy of the mixed sound as 16-bit stereo PCM. The sound goes into a part
// file beside the target while the run lasts (the parts killed runs left there go first);
// Finish writes the header and renames it over the target, so the file appears whole at exit or
// not at all.
class AudioRecorder : public engine::Platform {
public:
    AudioRecorder(engine::Platform& inner, std::string path);
    ~AudioRecorder() override;
    AudioRecorder(const AudioRecorder&) = delete;
    AudioRecorder& operator=(const AudioRecorder&) = delete;

    // False (with the reason) when the file beside the target cannot be written.
    bool Open(std::string& problem);
    // Completes the file; false and a log line when that fails. Done at most once.
    bool Finish();

    engine::DeviceCaps Caps() const override { return target.Caps(); }
    void PollInput(engine::Input& input, double now) override { target.PollInput(input, now); }
    void Present(const engine::DrawList& frame, const engine::TextureStore& textures) override {
        target.Present(frame, textures);
    }
    size_t AudioFramesWanted(double seconds) override { return target.AudioFramesWanted(seconds); }
    void PlayAudio(const float* interleavedStereo, size_t count) override;
    bool OpenUrl(const std::string& url) override { return target.OpenUrl(url); }
    void SetTextInput(bool on) override { target.SetTextInput(on); }
    bool SetClipboard(const std::string& text) override { return target.SetClipboard(text); }
    std::string Clipboard() override { return target.Clipboard(); }

private:
    engine::Platform& target;
    std::string path;
    std::string partPath;
    std::ofstream out;
    uint64_t frames = 0;
    bool finished = false;
};

// The 44-byte header of a 16-bit stereo PCM WAV file of `frames` frames at `rate`.
std::string WavHeader(uint64_t frames, int rate);

} // namespace app
