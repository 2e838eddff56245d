#include "game/sound/clips/MusicLoop.h"

#include "engine/audio/Synth.h"
#include "game/sound/clips/ClipKit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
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

// A note rendered once into interleaved stereo: the same note at the same length sounds the
// same every time it comes round, so each is made once and added wherever it plays.
using Sound = std::vector<float>;
template <class Gen>
Sound Make(double seconds, Gen&& gen) {
    Sound sound(2 * Frames(seconds));
    for (size_t i = 0; i < sound.size() / 2; ++i) {
        const Stereo s = gen(static_cast<double>(i) / kRate);
        sound[2 * i] = s.left;
        sound[2 * i + 1] = s.right;
    }
    return sound;
}

class NoteCache {
public:
    template <class MakeSound>
    const Sound& Get(int midi, int length, MakeSound&& make) {
        auto [it, fresh] = sounds.try_emplace({midi, length});
        if (fresh) it->second = make();
        return it->second;
    }

private:
    std::map<std::pair<int, int>, Sound> sounds;
};

// A soft, wide chord note held for `held` and let ring into what follows.
Sound Pad(int midi, double held) {
    const double release = 1.4;
    Rotor left(Hz(midi) * 0.9977), right(Hz(midi) * 1.0023, 1.1), third(Hz(midi) * 3, 0.4);
    return Make(held + release, [&](double t) {
        const float env = Rise(t / 0.7) * (t < held ? 1.0f : 1 - Rise((t - held) / release));
        const float h = third.Next() * 0.04f;
        return Stereo{(left.Next() + h) * env * 0.1f, (right.Next() + h) * env * 0.1f};
    });
}

// An electric-piano note: a sine with a quickly fading bell above it.
Sound Piano(int midi, float pan) {
    const double length = 1.4;
    const double f = Hz(midi);
    Rotor body(f), octave(2 * f), bell(3.5 * f, 0.3);
    float decay = 1, bellDecay = 1;
    const auto k = static_cast<float>(std::exp(-1.0 / (0.5 * kRate)));
    const auto kBell = static_cast<float>(std::exp(-1.0 / (0.08 * kRate)));
    const Stereo side = Pan(1, pan);
    return Make(length, [&](double t) {
        const float v = (body.Next() + 0.25f * octave.Next() * decay) * decay + 0.18f * bell.Next() * bellDecay;
        decay *= k;
        bellDecay *= kBell;
        const float out = v * Rise(t / 0.004) * Rise((length - t) / 0.05);
        return Stereo{out * side.left, out * side.right};
    });
}

Sound Bass(int midi, double held) {
    Rotor root(Hz(midi)), second(Hz(midi) * 2, 0.5);
    float decay = 1;
    const auto k = static_cast<float>(std::exp(-1.0 / (1.2 * kRate)));
    return Make(held + 0.3, [&](double t) {
        const float env = Rise(t / 0.012) * decay * (t < held ? 1.0f : 1 - Rise((t - held) / 0.3));
        decay *= k;
        const float v = (root.Next() + 0.15f * second.Next()) * env * 0.3f;
        return Stereo{v, v};
    });
}

// The tune: a breathy, flute-like tone whose vibrato comes in as the note is held.
Sound Flute(int midi, double held, uint64_t seed) {
    const double f = Hz(midi);
    Rotor tone(f), overtone(2 * f), wobble(5);
    engine::synth::Noise breath(seed);
    engine::synth::BandPass air(static_cast<float>(2 * f), 3);
    const Stereo side = Pan(1, -0.25f);
    unsigned count = 0;
    return Make(held + 0.35, [&](double t) {
        const float w = wobble.Next();
        // The vibrato is slow: the pitch follows it every 32 samples.
        if (count++ % 32 == 0) {
            const double vib = 1 + 0.006 * Rise((t - 0.25) / 0.4) * w;
            tone.SetHz(f * vib);
            overtone.SetHz(2 * f * vib);
        }
        const float env = Rise(t / 0.08) * (t < held ? 1.0f : 1 - Rise((t - held) / 0.35));
        const float v = (tone.Next() + 0.12f * overtone.Next() + 0.35f * air.Process(breath.Next())) * env * 0.16f;
        return Stereo{v * side.left, v * side.right};
    });
}

// Piano figures: which chord tone plays on each eighth of the bar (-1 rests).
constexpr int kRolling[8] = {0, 1, 2, 3, 2, 1, 2, 3};
constexpr int kSparse[8] = {0, -1, 2, -1, 3, -1, 2, -1};

// Echoes of the piano and the tune between the two sides, around the loop: each frame is the
// dry sound plus the echo of what was heard `delay` before, on the other side. The loop is its
// own past, so the first time round works from an unechoed end; the second time round the end
// is known, and what the first round lacked has faded far below hearing by then (the echo has
// gone round the loop dozens of times).
std::vector<float> PingPong(const LoopBuffer& wet, double delaySeconds, float feedback) {
    const std::vector<float>& dry = wet.Samples();
    const size_t n = wet.FrameCount(), d = Frames(delaySeconds) % n;
    std::vector<float> heard(dry.size(), 0.0f);
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < n; ++i) {
            const size_t from = i >= d ? i - d : i + n - d;
            heard[2 * i] = dry[2 * i] + feedback * heard[2 * from + 1];
            heard[2 * i + 1] = dry[2 * i + 1] + feedback * heard[2 * from];
        }
    return heard;
}

// The sounds of one bar: the pads made once for each chord and added wherever it comes round,
// the piano figure put together from its notes (made once each) for every bar it plays in.
class BarCache {
public:
    const Sound& Pads(const Chord& chord) {
        auto [it, fresh] = pads.try_emplace(Key(chord));
        if (fresh)
            // Made again for each chord rather than kept: a pad note is long, and only a few
            // chords come round.
            for (int note : Voiced(chord, 57)) Sum(it->second, Pad(note, kBar), 0, 1);
        return it->second;
    }
    Sound Figure(const Chord& chord, const int* figure) {
        Sound bar;
        const std::vector<int> high = Voiced(chord, 64);
        for (int e = 0; e < 8; ++e) {
            if (figure[e] < 0) continue;
            const int note = high[static_cast<size_t>(figure[e])];
            const float accent = e % 4 == 0 ? 1.0f : 0.75f;
            Sum(bar, pianos.Get(note, 0, [&] { return Piano(note, 0.3f); }), e * kBeat / 2, 0.09f * accent);
        }
        return bar;
    }

private:
    static int Key(const Chord& chord) { return chord.root * 100 + chord.intervals[1] * 10 + chord.intervals[3] % 10; }
    static void Sum(Sound& into, const Sound& sound, double at, float gain) {
        const size_t offset = 2 * Frames(at);
        if (into.size() < offset + sound.size()) into.resize(offset + sound.size(), 0.0f);
        for (size_t i = 0; i < sound.size(); ++i) into[offset + i] += sound[i] * gain;
    }

    NoteCache pianos;
    std::map<int, Sound> pads;
};

// The piano and the tune with their echoes: the part of the loop that goes through the delay.
std::vector<float> EchoedPart() {
    LoopBuffer wet(kBars * kBar);
    {
        BarCache bars;
        for (int bar = 0; bar < kBars; ++bar)
            wet.AddSound(bars.Figure(kProgression[bar], bar >= 8 && bar < 16 ? kSparse : kRolling), bar * kBar, 1);
        // Each tune note made where it plays: kept, the long ones would add up to more than the
        // loop.
        for (const Note& n : kTune)
            wet.AddSound(Flute(n.midi, n.beats * kBeat - 0.05, 77 + n.midi), n.bar * kBar + n.beat * kBeat, 1);
    }
    return PingPong(wet, 3 * kBeat / 2, 0.3f);
}

} // namespace

// Made a part at a time, each part's notes let go before the next is made: the loop is long,
// and its pieces held all at once would be several times its size.
engine::ClipRef MusicLoop() {
    const std::vector<float> echoed = EchoedPart();
    LoopBuffer loop(kBars * kBar);
    {
        BarCache bars;
        NoteCache basses;
        const double bassHeld = 2 * kBeat - 0.1;
        for (int bar = 0; bar < kBars; ++bar) {
            const Chord& chord = kProgression[bar];
            const double start = bar * kBar;
            loop.AddSound(bars.Pads(chord), start, 1);
            const int low = chord.root - 12, answer = low + (bar % 2 ? 7 : 0);
            loop.AddSound(basses.Get(low, 0, [&] { return Bass(low, bassHeld); }), start, 1);
            loop.AddSound(basses.Get(answer, 0, [&] { return Bass(answer, bassHeld); }), start + 2 * kBeat, 1);
        }
    }
    std::vector<float>& out = loop.Samples();
    for (size_t i = 0; i < out.size(); ++i) out[i] += echoed[i];
    return std::move(loop).ToClip("music", 0.3f);
}

} // namespace topout::clips
