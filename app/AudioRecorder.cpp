/*
 * Passes the sound on to the real platform and keeps a WAV copy. Open starts the part file with a
 * header for zero frames, PlayAudio appends samples and counts frames, and Finish rewrites the
 * header with the real count before the rename. The destructor calls Finish too, so an opened
 * recording is completed without an explicit call.
 */
#include "app/AudioRecorder.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace app {

namespace {

constexpr int kChannels = 2;
constexpr int kBytesPerSample = 2;

void Put(std::string& s, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

std::string WavHeader(uint64_t frames, int rate) {
    // The WAV size fields are 32 bits wide, so the byte count is capped to leave room for the 36
    // added below. One second at rate 48000 is 48000 * 2 * 2 = 192000 bytes, and the RIFF field
    // then holds 192036.
    const auto data = static_cast<uint32_t>(std::min<uint64_t>(frames * kChannels * kBytesPerSample, 0xFFFFFFFFu - 36));
    std::string h = "RIFF";
    Put(h, 36 + data, 4);
    h += "WAVEfmt ";
    Put(h, 16, 4);
    Put(h, 1, 2); // PCM
    Put(h, kChannels, 2);
    Put(h, static_cast<uint32_t>(rate), 4);
    Put(h, static_cast<uint32_t>(rate * kChannels * kBytesPerSample), 4);
    Put(h, kChannels * kBytesPerSample, 2);
    Put(h, 8 * kBytesPerSample, 2);
    h += "data";
    Put(h, data, 4);
    return h;
}

AudioRecorder::AudioRecorder(engine::Platform& inner, std::string file)
    : target(inner), path(std::move(file)), partPath(engine::PartPathFor(path)) {}

AudioRecorder::~AudioRecorder() { Finish(); }

bool AudioRecorder::Open(std::string& problem) {
    if (const int stale = engine::RemoveStaleParts(path); stale > 0)
        engine::Log::Info("removed " + std::to_string(stale) + " parts of interrupted recordings of " + path);
    out.open(partPath, std::ios::binary | std::ios::trunc);
    if (!out) {
        problem = "cannot write '" + partPath + "'";
        return false;
    }
    out << WavHeader(0, engine::Mixer::kSampleRate);
    return true;
}

void AudioRecorder::PlayAudio(const float* interleavedStereo, size_t count) {
    target.PlayAudio(interleavedStereo, count);
    if (!out.is_open() || finished) return;
    std::vector<char> bytes(count * kChannels * kBytesPerSample);
    for (size_t i = 0; i < count * kChannels; ++i) {
        const float v = std::clamp(interleavedStereo[i], -1.0f, 1.0f);
        // Scaling by 32767 keeps both ends inside int16_t: 1.0 gives 32767 and -1.0 gives -32767.
        const auto s = static_cast<int16_t>(std::lround(v * 32767.0f));
        bytes[2 * i] = static_cast<char>(s & 0xFF);
        bytes[2 * i + 1] = static_cast<char>((s >> 8) & 0xFF);
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    frames += count;
}

bool AudioRecorder::Finish() {
    if (finished || !out.is_open()) return false;
    // Set before any writing, so the destructor's call after an explicit one does nothing.
    finished = true;
    // The header's length is fixed, so this overwrites the placeholder exactly and leaves the
    // samples alone.
    out.seekp(0);
    out << WavHeader(frames, engine::Mixer::kSampleRate);
    // Flushing brings out errors of buffered writes while the stream state can still be checked.
    out.flush();
    const bool written = static_cast<bool>(out);
    out.close();
    if (!written || std::rename(partPath.c_str(), path.c_str()) != 0) {
        engine::Log::Error("record-audio: cannot write " + path);
        std::remove(partPath.c_str());
        return false;
    }
    engine::Log::Info("recorded audio " + path);
    return true;
}

} // namespace app
