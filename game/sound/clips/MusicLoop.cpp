#include "game/sound/clips/MusicLoop.h"

#include "engine/audio/Synth.h"
#include "game/sound/clips/ClipKit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace topout::clips {

namespace {

constexpr double kBeat = 0.75; // 80 beats a minute
constexpr int kBeatsPerBar = 4;
constexpr double kBar = kBeat * kBeatsPerBar;

double Hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A chord: its root (MIDI note) and the intervals above it.
struct Chord {
    int root;
    std::array<int, 4> intervals;
};
constexpr std::array<int, 4> kMaj7{0, 4, 7, 11}, kMin7{0, 3, 7, 10}, kSus{0, 5, 7, 14}, kMaj{0, 4, 7, 14};
constexpr int C = 48, D = 50, E = 52, F = 53, G = 55, A = 57;

// Three sections of eight bars: the theme, a turn to the minor, the theme over new chords.
const Chord kProgression[] = {
    {C, kMaj7}, {A, kMin7}, {F, kMaj7}, {G, kSus}, {C, kMaj7}, {E, kMin7}, {F, kMaj7}, {G, kMaj},
    {A, kMin7}, {F, kMaj7}, {C, kMaj7}, {D, kMin7}, {A, kMin7}, {F, kMaj7}, {D, kMin7}, {G, kSus},
    {F, kMaj7}, {G, kMaj},  {E, kMin7}, {A, kMin7}, {D, kMin7}, {G, kMaj},  {C, kMaj7}, {C, kMaj},
};
constexpr int kBars = static_cast<int>(std::size(kProgression));

// A tune note: beat within the bar, length in beats, MIDI note.
struct Note {
    int bar;
    double beat, beats;
    int midi;
};
const Note kTune[] = {
    {0, 0, 2, 76}, {0, 2, 1, 74}, {0, 3, 1, 72}, {1, 0, 3, 72}, {1, 3, 1, 69}, {2, 0, 2, 69}, {2, 2, 1, 72},
    {2, 3, 1, 76}, {3, 0, 4, 74}, {4, 0, 2, 76}, {4, 2, 1, 79}, {4, 3, 1, 76}, {5, 0, 3, 74}, {5, 3, 1, 71},
    {6, 0, 2, 72}, {6, 2, 2, 69}, {7, 0, 4, 71},
    {9, 0, 4, 72}, {11, 0, 4, 74}, {13, 0, 4, 76}, {15, 0, 4, 74},
    {16, 0, 2, 77}, {16, 2, 1, 76}, {16, 3, 1, 72}, {17, 0, 3, 74}, {17, 3, 1, 71}, {18, 0, 2, 71}, {18, 2, 1, 74},
    {18, 3, 1, 79}, {19, 0, 4, 76}, {20, 0, 2, 77}, {20, 2, 1, 76}, {20, 3, 1, 74}, {21, 0, 3, 74}, {21, 3, 1, 71},
    {22, 0, 2, 72}, {22, 2, 2, 76}, {23, 0, 4, 72},
};

// The chord's notes moved into [low, low + 12): close voicings that stay in one register.
std::vector<int> Voiced(const Chord& chord, int low) {
    std::vector<int> notes;
    for (int i : chord.intervals) {
        int n = chord.root + i;
        while (n < low) n += 12;
        while (n >= low + 12) n -= 12;
        notes.push_back(n);
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

// Cheap smooth rise: 0 -> 1 over x in 0..1.
float Rise(double x) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    return static_cast<float>(x * x * (3 - 2 * x));
}

// A note as it sounds: each instrument below is a function of the time since the note began,
// called frame after frame; wrapped here so a whole stretch of it is added in one call.
class NoteSound {
public:
    virtual ~NoteSound() = default;
    // Adds the note's frames [frame, frame + n) into `into` (interleaved stereo) at `gain`.
    virtual void Add(float* into, size_t n, size_t frame, float gain) = 0;
};

template <class Sound>
class Playing : public NoteSound {
public:
    explicit Playing(Sound s) : sound(std::move(s)) {}
    void Add(float* into, size_t n, size_t frame, float gain) override {
        for (size_t i = 0; i < n; ++i) {
            const Stereo v = sound(static_cast<double>(frame + i) / kRate);
            into[2 * i] += v.left * gain;
            into[2 * i + 1] += v.right * gain;
        }
    }

private:
    Sound sound;
};

template <class Sound>
std::unique_ptr<NoteSound> Play(Sound sound) {
    return std::make_unique<Playing<Sound>>(std::move(sound));
}

// A soft, wide chord note held for `held` and let ring into what follows.
constexpr double kPadRelease = 1.4;
auto Pad(int midi, double held) {
    return [held, left = Rotor(Hz(midi) * 0.9977), right = Rotor(Hz(midi) * 1.0023, 1.1),
            third = Rotor(Hz(midi) * 3, 0.4)](double t) mutable {
        const float env = Rise(t / 0.7) * (t < held ? 1.0f : 1 - Rise((t - held) / kPadRelease));
        const float h = third.Next() * 0.04f;
        return Stereo{(left.Next() + h) * env * 0.1f, (right.Next() + h) * env * 0.1f};
    };
}

// An electric-piano note: a sine with a quickly fading bell above it.
constexpr double kPianoLength = 1.4;
auto Piano(int midi, float pan) {
    const double f = Hz(midi);
    const auto k = static_cast<float>(std::exp(-1.0 / (0.5 * kRate)));
    const auto kBell = static_cast<float>(std::exp(-1.0 / (0.08 * kRate)));
    return [=, body = Rotor(f), octave = Rotor(2 * f), bell = Rotor(3.5 * f, 0.3), decay = 1.0f,
            bellDecay = 1.0f, side = Pan(1, pan)](double t) mutable {
        const float v = (body.Next() + 0.25f * octave.Next() * decay) * decay + 0.18f * bell.Next() * bellDecay;
        decay *= k;
        bellDecay *= kBell;
        const float out = v * Rise(t / 0.004) * Rise((kPianoLength - t) / 0.05);
        return Stereo{out * side.left, out * side.right};
    };
}

constexpr double kBassRelease = 0.3;
auto Bass(int midi, double held) {
    const auto k = static_cast<float>(std::exp(-1.0 / (1.2 * kRate)));
    return [=, root = Rotor(Hz(midi)), second = Rotor(Hz(midi) * 2, 0.5), decay = 1.0f](double t) mutable {
        const float env = Rise(t / 0.012) * decay * (t < held ? 1.0f : 1 - Rise((t - held) / kBassRelease));
        decay *= k;
        const float v = (root.Next() + 0.15f * second.Next()) * env * 0.3f;
        return Stereo{v, v};
    };
}

// The tune: a breathy, flute-like tone whose vibrato comes in as the note is held.
constexpr double kFluteRelease = 0.35;
auto Flute(int midi, double held, uint64_t seed) {
    const double f = Hz(midi);
    return [=, tone = Rotor(f), overtone = Rotor(2 * f), wobble = Rotor(5), breath = engine::synth::Noise(seed),
            air = engine::synth::BandPass(static_cast<float>(2 * f), 3), side = Pan(1, -0.25f),
            count = 0u](double t) mutable {
        const float w = wobble.Next();
        // The vibrato is slow: the pitch follows it every 32 samples.
        if (count++ % 32 == 0) {
            const double vib = 1 + 0.006 * Rise((t - 0.25) / 0.4) * w;
            tone.SetHz(f * vib);
            overtone.SetHz(2 * f * vib);
        }
        const float env = Rise(t / 0.08) * (t < held ? 1.0f : 1 - Rise((t - held) / kFluteRelease));
        const float v = (tone.Next() + 0.12f * overtone.Next() + 0.35f * air.Process(breath.Next())) * env * 0.16f;
        return Stereo{v * side.left, v * side.right};
    };
}

// Piano figures: which chord tone plays on each eighth of the bar (-1 rests).
constexpr int kRolling[8] = {0, 1, 2, 3, 2, 1, 2, 3};
constexpr int kSparse[8] = {0, -1, 2, -1, 3, -1, 2, -1};

// When a note comes in the piece, and how it is made. Echoed notes (the piano and the tune) go
// through the delay between the two sides.
struct Entry {
    size_t start; // frame of the piece
    size_t frames;
    float gain;
    bool echoed;
    std::function<std::unique_ptr<NoteSound>()> sound;
};

const size_t kPieceFrames = Frames(kBars * kBar);

std::vector<Entry> Score() {
    std::vector<Entry> score;
    const double bassHeld = 2 * kBeat - 0.1;
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kProgression[bar];
        const double start = bar * kBar;
        for (int note : Voiced(chord, 57))
            score.push_back({Frames(start), Frames(kBar + kPadRelease), 1, false, [=] { return Play(Pad(note, kBar)); }});
        const int low = chord.root - 12, answer = low + (bar % 2 ? 7 : 0);
        score.push_back({Frames(start), Frames(bassHeld + kBassRelease), 1, false, [=] { return Play(Bass(low, bassHeld)); }});
        score.push_back({Frames(start + 2 * kBeat), Frames(bassHeld + kBassRelease), 1, false,
                         [=] { return Play(Bass(answer, bassHeld)); }});
        const int* figure = bar >= 8 && bar < 16 ? kSparse : kRolling;
        const std::vector<int> high = Voiced(chord, 64);
        for (int e = 0; e < 8; ++e) {
            if (figure[e] < 0) continue;
            const int note = high[static_cast<size_t>(figure[e])];
            const float accent = e % 4 == 0 ? 1.0f : 0.75f;
            score.push_back({Frames(start + e * kBeat / 2), Frames(kPianoLength), 0.09f * accent, true,
                             [=] { return Play(Piano(note, 0.3f)); }});
        }
    }
    for (const Note& n : kTune) {
        const double held = n.beats * kBeat - 0.05;
        score.push_back({Frames(n.bar * kBar + n.beat * kBeat), Frames(held + kFluteRelease), 1, true,
                         [=] { return Play(Flute(n.midi, held, 77 + static_cast<uint64_t>(n.midi))); }});
    }
    std::stable_sort(score.begin(), score.end(), [](const Entry& a, const Entry& b) { return a.start < b.start; });
    return score;
}

// The echoes: each side hears what the other heard `kEchoDelay` before, at `kFeedback`.
constexpr double kEchoDelay = 3 * kBeat / 2;
constexpr float kFeedback = 0.3f;
// The notes as written peak just under 1 (echoes included): this puts the loudest moment just
// under 0.3, room for the effects and the place beside it.
constexpr float kLevel = 0.3f;

// Plays the score round and round: notes still sounding at the end of the piece ring on into
// its start, and so do their echoes, so the loop has no seam.
class MusicMaker : public engine::ClipMaker {
public:
    explicit MusicMaker(std::shared_ptr<const std::vector<Entry>> notes)
        : score(std::move(notes)), echo(2 * Frames(kEchoDelay), 0.0f) {}

    void Make(float* out, size_t frames) override {
        std::fill(out, out + 2 * frames, 0.0f);
        size_t done = 0;
        while (done < frames) {
            if (at == kPieceFrames) {
                at = 0;
                next = 0;
            }
            while (next < score->size() && (*score)[next].start == at) {
                const Entry& e = (*score)[next++];
                sounding.push_back({e.sound(), 0, e.frames, e.gain, e.echoed});
            }
            // Up to the next note, the end of the piece or of the block.
            size_t span = std::min(frames - done, kPieceFrames - at);
            if (next < score->size()) span = std::min(span, (*score)[next].start - at);
            Play(out + 2 * done, span);
            done += span;
            at += span;
        }
    }

private:
    struct Sounding {
        std::unique_ptr<NoteSound> sound;
        size_t frame, frames;
        float gain;
        bool echoed;
    };

    void Play(float* out, size_t span) {
        wet.assign(2 * span, 0.0f);
        for (Sounding& s : sounding) {
            const size_t n = std::min(span, s.frames - s.frame);
            s.sound->Add(s.echoed ? wet.data() : out, n, s.frame, s.gain);
            s.frame += n;
        }
        std::erase_if(sounding, [](const Sounding& s) { return s.frame >= s.frames; });
        const size_t delay = echo.size() / 2;
        for (size_t i = 0; i < span; ++i) {
            float* heard = echo.data() + 2 * tap;
            // The slot holds what was heard `delay` frames ago; it now takes this frame's.
            const float left = wet[2 * i] + kFeedback * heard[1];
            const float right = wet[2 * i + 1] + kFeedback * heard[0];
            heard[0] = left;
            heard[1] = right;
            if (++tap == delay) tap = 0;
            out[2 * i] = (out[2 * i] + left) * kLevel;
            out[2 * i + 1] = (out[2 * i + 1] + right) * kLevel;
        }
    }

    std::shared_ptr<const std::vector<Entry>> score;
    size_t at = 0, next = 0, tap = 0;
    std::vector<Sounding> sounding;
    std::vector<float> echo, wet;
};

} // namespace

engine::ClipRef MusicLoop() {
    auto score = std::make_shared<const std::vector<Entry>>(Score());
    return engine::AudioClip::Made("music", kPieceFrames,
                                   [score] { return std::make_unique<MusicMaker>(score); });
}

} // namespace topout::clips
