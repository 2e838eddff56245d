#include "game/sound/clips/AmbienceClips.h"

#include "engine/core/Random.h"
#include "game/core/AreaIds.h"
#include "game/sound/clips/ClipKit.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace topout::clips {

namespace {

using engine::synth::BandPass;
using engine::synth::HighPass;
using engine::synth::LowPass;
using engine::synth::Noise;
using engine::synth::Oscillator;
using engine::synth::Wave;

constexpr float kLoopPeak = 0.25f;
// A call or a boom is rendered whole: it ends its slice.
constexpr size_t kCallFrames = kSliceFrames;

// A slow swell made of whole cycles over the loop (`cycles`, and two faster ones that do not
// divide it), so the loop point sits inside one smooth shape and the gusts never fall into a
// regular beat.
double Swell(double t, double loop, double phase, int cycles) {
    const double w = 2 * kPi * t / loop;
    return 0.55 + 0.22 * std::sin(cycles * w + phase) + 0.14 * std::sin((2 * cycles + 1) * w + 1.7 * phase + 0.9) +
           0.09 * std::sin((3 * cycles + 2) * w + 2.3 * phase + 2.1);
}

// Filtered noise on both sides, dark and moving: wind, a rumble of sea.
struct Air {
    explicit Air(uint64_t seed, float cut) : left(seed), right(seed + 7919), hpL(cut), hpR(cut) {}
    Noise left, right;
    LowPass l1{400}, l2{400}, r1{400}, r2{400};
    HighPass hpL, hpR;
    unsigned count = 0;
    // The cutoffs move slowly, so they are taken every 32 samples.
    Stereo Next(float cutoffL, float cutoffR) {
        if (count++ % 32 == 0) {
            l1.SetCutoff(cutoffL);
            l2.SetCutoff(cutoffL);
            r1.SetCutoff(cutoffR);
            r2.SetCutoff(cutoffR);
        }
        const float l = hpL.Process(l2.Process(l1.Process(left.Next())));
        const float r = hpR.Process(r2.Process(r1.Process(right.Next())));
        return {0.8f * l + 0.2f * r, 0.2f * l + 0.8f * r};
    }
};

// ---- single sounds ----

// A small songbird: a few quick whistled notes, each a sweep.
engine::ClipRef BirdCall(uint64_t seed, float distance) {
    engine::Random rng(seed);
    const int notes = rng.Range(2, 5);
    const float base = rng.Range(3200.0f, 4200.0f);
    Oscillator tone;
    LowPass far(9000 - 5000 * distance);
    const double noteLength = 0.09, gap = 0.05;
    float sweepTo[5];
    for (float& s : sweepTo) s = rng.Range(0.75f, 1.3f);
    const double length = notes * (noteLength + gap) + 0.05;
    return RenderMono("bird_" + std::to_string(seed), length, 0.2f, 0, [&](double t) {
        const int n = static_cast<int>(t / (noteLength + gap));
        const double local = t - n * (noteLength + gap);
        if (n >= notes || local > noteLength) {
            tone.Next(base);
            return far.Process(0.0f);
        }
        const float hz = engine::synth::Sweep(local, base, base * sweepTo[n], static_cast<float>(noteLength));
        const float env = Smooth(local / 0.01) * Smooth((noteLength - local) / 0.03);
        return far.Process(tone.Next(hz * (1 + 0.03f * std::sin(static_cast<float>(local) * 2 * 3.14159f * 40))) * env);
    });
}

// A gull: a reedy cry that rises and falls, two or three times.
engine::ClipRef GullCall(uint64_t seed, float distance) {
    engine::Random rng(seed);
    const int cries = rng.Range(2, 4);
    const double cry = 0.32, gap = 0.12;
    Oscillator reed(Wave::Saw), rasp;
    BandPass throat(2200, 2.5f), nasal(3600, 4);
    LowPass far(7000 - 4000 * distance);
    const float pitch = rng.Range(0.9f, 1.1f);
    const double length = cries * (cry + gap) + 0.05;
    return RenderMono("gull_" + std::to_string(seed), length, 0.2f, 0, [&](double t) {
        const int n = static_cast<int>(t / (cry + gap));
        const double local = t - n * (cry + gap);
        const double x = local / cry;
        const bool sounding = n < cries && x < 1;
        const float hz = pitch * (x < 0.3 ? 900 + 600 * Smooth(x / 0.3) : 1500 - 700 * Smooth((x - 0.3) / 0.7));
        // A fast flutter in the throat: a gull's cry is rough, not a whistle.
        const float v = reed.Next(hz) * (0.65f + 0.35f * rasp.Next(85));
        const float env = sounding ? Smooth(x / 0.12) * Smooth((1 - x) / 0.35) * (n == 0 ? 1.0f : 0.8f) : 0;
        return far.Process(throat.Process(v) + 0.4f * nasal.Process(v)) * env;
    });
}

// Something small dropping into still water.
engine::ClipRef Plop(uint64_t seed) {
    engine::Random rng(seed);
    const float from = rng.Range(500.0f, 800.0f);
    Oscillator bubble;
    Noise splash(seed);
    BandPass spray(1800, 1.2f);
    return RenderMono("plop_" + std::to_string(seed), 0.35, 0.2f, 0, [&](double t) {
        // A bubble rings upwards as it closes.
        const float ring = bubble.Next(engine::synth::Sweep(t, from, from * 2.2f, 0.08f)) * Pluck(t, 0.002, 0.05);
        return ring + spray.Process(splash.Next()) * 0.5f * Pluck(t, 0.001, 0.02);
    });
}

// A wave breaking somewhere near: a swell of bright noise and its wash pulling back.
Stereo WaveWash(double t, double length, Air& air, float brightness) {
    const double x = t / length;
    const float rise = x < 0.3 ? Smooth(x / 0.3) : 1 - Smooth((x - 0.3) / 0.7);
    const float cutoff = 180 + brightness * 2600 * rise * rise;
    const Stereo s = air.Next(cutoff, cutoff * 1.1f);
    return {s.left * rise, s.right * rise};
}

// A gust passing, for a noise over the wind.
engine::ClipRef Gust(uint64_t seed) {
    Air air(seed, 60);
    constexpr double kLength = 2.2;
    return Render("gust_" + std::to_string(seed), kLength, 0.2f, [&](double t) {
        const float env = Smooth(t / 0.9) * Smooth((kLength - t) / 1.2);
        const Stereo s = air.Next(250 + 900 * env, 260 + 950 * env);
        return Stereo{s.left * env, s.right * env};
    });
}

// A handful of leaves stirred at once.
engine::ClipRef LeafFlurry(uint64_t seed) {
    Noise noise(seed), grains(seed + 3);
    HighPass crisp(1800);
    BandPass dry(4200, 0.9f);
    float catchLevel = 0, grain = 0;
    constexpr double kLength = 1.4;
    return Render("leaves_" + std::to_string(seed), kLength, 0.2f, [&](double t) {
        const float env = Smooth(t / 0.3) * Smooth((kLength - t) / 0.6);
        if (grains.Next() > 1 - 0.004f * env) catchLevel = 1;
        catchLevel *= 0.996f;
        grain += 0.02f * (catchLevel - grain);
        const float v = dry.Process(crisp.Process(noise.Next())) * (0.15f + grain) * env;
        return Sway(v, static_cast<float>(t / kLength) * 0.6f - 0.3f);
    });
}

// ---- loops ----

Slices Wind(engine::ClipRef& into) {
    LoopBuffer loop(12);
    Air air(3, 60);
    BandPass whistle(720, 9);
    Noise whistleNoise(5);
    const double l = loop.Seconds();
    double gl = 0, gr = 0;
    unsigned n = 0;
    co_await AddBed(loop, [&](double t) {
        // The gusts move slowly: taken every 32 samples.
        if (n++ % 32 == 0) gl = Swell(t, l, 0, 3), gr = Swell(t, l, 0.9, 3);
        Stereo s = air.Next(static_cast<float>(180 + 650 * gl), static_cast<float>(180 + 650 * gr));
        const float w = whistle.Process(whistleNoise.Next()) * static_cast<float>(std::max(0.0, gl - 0.6)) * 0.6f;
        return Stereo{s.left * static_cast<float>(gl) + w, s.right * static_cast<float>(gr) + w * 0.7f};
    });
    into = std::move(loop).ToClip("wind", kLoopPeak);
}

// Birds far off: a faint air over the slope and calls here and there, none on the loop point.
Slices DistantBirds(engine::ClipRef& into) {
    LoopBuffer loop(14);
    Air air(9, 1500);
    co_await AddBed(loop, [&](double) {
        const Stereo s = air.Next(5000, 5200);
        return Stereo{s.left * 0.25f, s.right * 0.25f};
    });
    static constexpr double kAt[] = {0.8, 2.9, 4.1, 6.6, 8.0, 10.4, 12.3};
    static constexpr float kPan[] = {-0.6f, 0.4f, -0.2f, 0.7f, -0.5f, 0.1f, 0.5f};
    for (size_t i = 0; i < std::size(kAt); ++i) {
        AddPanned(loop, *BirdCall(100 + i, 0.8f), kAt[i], 0.9f, kPan[i]);
        co_await GiveWay{kCallFrames};
    }
    into = std::move(loop).ToClip("birds", 0.16f);
}

Slices LappingWater(engine::ClipRef& into) {
    LoopBuffer loop(11);
    Air bed(21, 40);
    co_await AddBed(loop, [&](double) {
        const Stereo s = bed.Next(260, 280);
        return Stereo{s.left * 0.35f, s.right * 0.35f};
    });
    // Small laps against the rocks at uneven times; the last one runs over the loop point.
    static constexpr double kAt[] = {0.0, 1.7, 3.1, 4.9, 6.2, 8.0, 9.6};
    static constexpr float kPan[] = {-0.4f, 0.3f, -0.1f, 0.5f, -0.5f, 0.2f, 0.0f};
    for (size_t i = 0; i < std::size(kAt); ++i) {
        Air lap(40 + i, 90);
        BandPass slap(1100, 1.5f);
        Noise slapNoise(60 + i);
        const double length = 1.6;
        const Stereo side = Pan(1, kPan[i]);
        co_await loop.Add(kAt[i], length, [&](double t) {
            const Stereo s = WaveWash(t, length, lap, 0.35f);
            const float hit = slap.Process(slapNoise.Next()) * Pluck(t - 0.42, 0.01, 0.06) * 0.6f;
            const Stereo h{hit * side.left, hit * side.right};
            return Stereo{s.left * 0.9f + h.left, s.right * 0.9f + h.right};
        });
    }
    into = std::move(loop).ToClip("water", kLoopPeak);
}

Slices RustlingLeaves(engine::ClipRef& into) {
    LoopBuffer loop(10);
    Noise noise(71), grains(73);
    HighPass crisp(1500);
    BandPass dry(3800, 0.8f);
    LowPass sway(900);
    Noise swayNoise(75);
    float catchLevel = 0, grain = 0, breeze = 0, side = 0;
    unsigned count = 0;
    const double l = loop.Seconds();
    co_await AddBed(loop, [&](double t) {
        if (count++ % 32 == 0) {
            breeze = static_cast<float>(Swell(t, l, 2.1, 2));
            side = 0.5f * static_cast<float>(std::sin(2 * kPi * t / l));
        }
        if (grains.Next() > 1 - 0.0025f * breeze * breeze) catchLevel = 1;
        catchLevel *= 0.997f;
        grain += 0.02f * (catchLevel - grain);
        const float n = noise.Next();
        const float v = dry.Process(crisp.Process(n)) * (0.2f * breeze + grain * 0.8f) + sway.Process(swayNoise.Next()) * 0.3f * breeze;
        return Sway(v, side);
    });
    into = std::move(loop).ToClip("leaves", 0.18f);
}

// Surf on a beach: a rumble of sea and the waves breaking over it.
Slices Surf(engine::ClipRef& into, double seconds, const double* waveAt, size_t waves, float brightness, const char* name,
            uint64_t seed) {
    LoopBuffer loop(seconds);
    Air rumble(seed, 30);
    co_await AddBed(loop, [&](double) {
        const Stereo s = rumble.Next(160, 170);
        return Stereo{s.left * 0.6f, s.right * 0.6f};
    });
    for (size_t i = 0; i < waves; ++i) {
        Air wave(seed + 10 + i, 50);
        const double length = 6.5 + 0.5 * static_cast<double>(i % 2);
        co_await loop.Add(waveAt[i], length, [&](double t) { return WaveWash(t, length, wave, brightness); });
    }
    into = std::move(loop).ToClip(name, kLoopPeak);
}

Slices Gulls(engine::ClipRef& into) {
    LoopBuffer loop(16);
    Air breeze(81, 100);
    co_await AddBed(loop, [&](double) {
        const Stereo s = breeze.Next(700, 750);
        return Stereo{s.left * 0.3f, s.right * 0.3f};
    });
    static constexpr double kAt[] = {1.5, 6.2, 11.0};
    static constexpr float kPan[] = {0.5f, -0.6f, 0.2f};
    for (size_t i = 0; i < std::size(kAt); ++i) {
        AddPanned(loop, *GullCall(200 + i, 0.7f), kAt[i], 3.5f, kPan[i]);
        co_await GiveWay{kCallFrames};
    }
    into = std::move(loop).ToClip("gulls", 0.15f);
}

// The fizz of foam running up the sand and sinking away, breathing with the soft waves.
Slices Foam(engine::ClipRef& into, double seconds, int cycles) {
    LoopBuffer loop(seconds);
    Noise left(91), right(92);
    HighPass hl(2500), hr(2500);
    LowPass sl(7000), sr(7000);
    const double l = loop.Seconds();
    float env = 0;
    unsigned count = 0;
    co_await AddBed(loop, [&](double t) {
        if (count++ % 32 == 0) {
            const double phase = std::fmod(t / l * cycles, 1.0);
            env = static_cast<float>(0.15 + 0.85 * std::pow(std::sin(kPi * phase), 4));
        }
        return Stereo{sl.Process(hl.Process(left.Next())) * env, sr.Process(hr.Process(right.Next())) * env};
    });
    into = std::move(loop).ToClip("foam", 0.12f);
}

// A wave striking the foot of a cliff: a deep thump, then the spray's hiss falling back.
engine::ClipRef CliffBoom(uint64_t seed) {
    engine::Random rng(seed);
    const float from = rng.Range(70.0f, 90.0f);
    Oscillator body;
    Air spray(seed, 900);
    constexpr double kLength = 2.6;
    return Render("boom_" + std::to_string(seed), kLength, 0.22f, [&](double t) {
        const float thump = body.Next(engine::synth::Sweep(t, from, 38, 0.5f)) * Pluck(t, 0.015, 0.28);
        const float hiss = Smooth((t - 0.08) / 0.25) * Smooth((kLength - t) / 1.8);
        const Stereo s = spray.Next(3800, 4200);
        return Stereo{thump + s.left * hiss * 0.8f, thump + s.right * hiss * 0.8f};
    });
}

// A hawk high over the rock: a thin scream that slides down and rasps out.
engine::ClipRef HawkCry(uint64_t seed) {
    engine::Random rng(seed);
    const float pitch = rng.Range(0.92f, 1.08f);
    Oscillator reed(Wave::Saw), rasp;
    BandPass throat(2600, 3), far(3200, 1.5f);
    constexpr double kLength = 1.4;
    return RenderMono("hawk_" + std::to_string(seed), kLength, 0.2f, 0, [&](double t) {
        const double x = t / kLength;
        const float hz = pitch * (x < 0.15 ? 2300 + 500 * Smooth(x / 0.15) : 2800 - 1300 * Smooth((x - 0.15) / 0.85));
        const float v = reed.Next(hz) * (0.7f + 0.3f * rasp.Next(60));
        const float env = Smooth(x / 0.06) * Smooth((1 - x) / 0.5);
        return far.Process(throat.Process(v)) * env;
    });
}

// Sand lifted by a gust and thrown along the ground: a dry hiss that swells and settles.
engine::ClipRef SandGust(uint64_t seed) {
    Air air(seed, 1200);
    constexpr double kLength = 2.4;
    return Render("sand_" + std::to_string(seed), kLength, 0.18f, [&](double t) {
        const float env = Smooth(t / 0.7) * Smooth((kLength - t) / 1.3);
        const Stereo s = air.Next(3000 + 3000 * env, 3200 + 3000 * env);
        return Sway(s.left * env, static_cast<float>(t / kLength) * 1.2f - 0.6f);
    });
}

// The swell booming under the cliffs: a low roll of sea, and heavy waves breaking on the rock.
Slices CliffSurf(engine::ClipRef& into) {
    LoopBuffer loop(14.4);
    Air rumble(601, 25);
    co_await AddBed(loop, [&](double) {
        const Stereo s = rumble.Next(130, 140);
        return Stereo{s.left * 0.7f, s.right * 0.7f};
    });
    static constexpr double kAt[] = {0.4, 5.2, 9.7};
    static constexpr float kPan[] = {-0.4f, 0.5f, -0.1f};
    for (size_t i = 0; i < std::size(kAt); ++i) {
        Air wave(610 + i, 40);
        const double length = 4.6;
        co_await loop.Add(kAt[i], length, [&](double t) { return WaveWash(t, length, wave, 0.7f); });
        AddPanned(loop, *CliffBoom(620 + i), kAt[i] + 1.1, 0.5f, kPan[i]);
        co_await GiveWay{kCallFrames};
    }
    into = std::move(loop).ToClip("cliff_surf", kLoopPeak);
}

// Gulls round the cliff: a wind off the sea and their calls near and far, echoing off the rock.
Slices CliffGulls(engine::ClipRef& into) {
    LoopBuffer loop(17);
    Air breeze(631, 200);
    co_await AddBed(loop, [&](double) {
        const Stereo s = breeze.Next(1100, 1150);
        return Stereo{s.left * 0.25f, s.right * 0.25f};
    });
    static constexpr double kAt[] = {0.9, 3.6, 7.4, 10.2, 13.9};
    static constexpr float kPan[] = {-0.5f, 0.6f, 0.1f, -0.7f, 0.4f};
    static constexpr float kFar[] = {0.4f, 0.8f, 0.5f, 0.9f, 0.3f};
    for (size_t i = 0; i < std::size(kAt); ++i) {
        const engine::ClipRef call = GullCall(640 + i, kFar[i]);
        AddPanned(loop, *call, kAt[i], 2.5f * (1.2f - kFar[i]), kPan[i]);
        // The rock gives it back a moment later, softer, from the other side.
        AddPanned(loop, *call, kAt[i] + 0.28, 0.6f * (1.2f - kFar[i]), -kPan[i] * 0.6f);
        co_await GiveWay{kCallFrames};
    }
    into = std::move(loop).ToClip("cliff_gulls", 0.15f);
}

// The desert's wind: thin and dry, sand hissing in its gusts, no leaves for it to stir.
Slices DryWind(engine::ClipRef& into) {
    LoopBuffer loop(13);
    Air air(651, 120), sand(653, 2500);
    const double l = loop.Seconds();
    double gl = 0, gr = 0;
    unsigned n = 0;
    co_await AddBed(loop, [&](double t) {
        if (n++ % 32 == 0) gl = Swell(t, l, 0.4, 2), gr = Swell(t, l, 1.5, 2);
        const Stereo s = air.Next(static_cast<float>(300 + 700 * gl), static_cast<float>(300 + 700 * gr));
        const Stereo h = sand.Next(6000, 6500);
        const auto lg = static_cast<float>(gl), rg = static_cast<float>(gr);
        const float hissL = std::max(0.0f, lg - 0.55f) * 0.9f, hissR = std::max(0.0f, rg - 0.55f) * 0.9f;
        return Stereo{s.left * lg + h.left * hissL, s.right * rg + h.right * hissR};
    });
    into = std::move(loop).ToClip("dry_wind", kLoopPeak);
}

// Insects in the heat: a buzz that pulses fast and swells and fades in long waves.
Slices HeatInsects(engine::ClipRef& into) {
    LoopBuffer loop(12);
    Noise left(661), right(662);
    BandPass bl(5200, 6), br(5600, 6);
    Oscillator pulse;
    const double l = loop.Seconds();
    float swell = 0;
    unsigned count = 0;
    co_await AddBed(loop, [&](double t) {
        if (count++ % 32 == 0) swell = static_cast<float>(std::pow(std::sin(kPi * std::fmod(t / l * 3, 1.0)), 2));
        const float beat = 0.5f + 0.5f * pulse.Next(48);
        const float level = (0.08f + 0.92f * swell) * beat * beat;
        return Stereo{bl.Process(left.Next()) * level, br.Process(right.Next()) * level * 0.8f};
    });
    into = std::move(loop).ToClip("insects", 0.12f);
}


} // namespace

const std::vector<std::string>& SoundingPlaces() {
    static const std::vector<std::string> places = {areas::kAlpine,   areas::kAutumnLake,  areas::kIslandSpikes,
                                                    areas::kSeaCliff, areas::kDesertTower, "Island_Scene"};
    return places;
}

std::vector<PlaceStep> PlaceSteps(const std::string& location) {
    static constexpr double kSpikesWaves[] = {0.0, 6.6};
    static constexpr double kTitleWaves[] = {0.5, 5.5};
    using P = PlaceSounds;
    // A loop is one step of many calls, a slice a call; each noise is a step of one call.
    auto loop = [](engine::ClipRef P::*into, auto make) {
        auto making = std::make_shared<std::optional<Slices>>();
        return PlaceStep([into, make, making](P& p) {
            if (!*making) making->emplace(make(p.*into));
            return (*making)->Resume();
        });
    };
    auto noise = [](ClipList P::*into, auto make) {
        return PlaceStep([into, make](P& p) {
            (p.*into).push_back(make());
            return true;
        });
    };
    auto seeded = [noise](ClipList P::*into, engine::ClipRef (*make)(uint64_t), uint64_t seed) {
        return noise(into, [make, seed] { return make(seed); });
    };
    if (location == areas::kAlpine)
        return {loop(&P::primary, Wind),
                loop(&P::secondary, DistantBirds),
                noise(&P::primaryNoises, [] { return BirdCall(301, 0.4f); }),
                noise(&P::primaryNoises, [] { return BirdCall(302, 0.5f); }),
                noise(&P::primaryNoises, [] { return BirdCall(303, 0.3f); }),
                seeded(&P::secondaryNoises, Gust, 310),
                seeded(&P::secondaryNoises, Gust, 311)};
    if (location == areas::kAutumnLake)
        return {loop(&P::primary, LappingWater),
                loop(&P::secondary, RustlingLeaves),
                seeded(&P::primaryNoises, Plop, 320),
                seeded(&P::primaryNoises, Plop, 321),
                seeded(&P::primaryNoises, Plop, 322),
                seeded(&P::secondaryNoises, LeafFlurry, 330),
                seeded(&P::secondaryNoises, LeafFlurry, 331)};
    if (location == areas::kIslandSpikes)
        return {loop(&P::primary, [](engine::ClipRef& into) { return Surf(into, 13.2, kSpikesWaves, 2, 1.0f, "surf", 400); }),
                loop(&P::secondary, Gulls),
                noise(&P::primaryNoises, [] { return GullCall(341, 0.3f); }),
                noise(&P::primaryNoises, [] { return GullCall(342, 0.5f); })};
    if (location == areas::kSeaCliff)
        return {loop(&P::primary, CliffSurf),
                loop(&P::secondary, CliffGulls),
                noise(&P::primaryNoises, [] { return GullCall(671, 0.2f); }),
                noise(&P::primaryNoises, [] { return GullCall(672, 0.35f); }),
                seeded(&P::secondaryNoises, CliffBoom, 680),
                seeded(&P::secondaryNoises, CliffBoom, 681)};
    if (location == areas::kDesertTower)
        return {loop(&P::primary, DryWind),
                loop(&P::secondary, HeatInsects),
                seeded(&P::primaryNoises, HawkCry, 691),
                seeded(&P::primaryNoises, HawkCry, 692),
                seeded(&P::secondaryNoises, SandGust, 700),
                seeded(&P::secondaryNoises, SandGust, 701)};
    if (location == "Island_Scene")
        return {loop(&P::primary, [](engine::ClipRef& into) { return Surf(into, 10, kTitleWaves, 2, 0.55f, "soft_waves", 500); }),
                loop(&P::secondary, [](engine::ClipRef& into) { return Foam(into, 10, 2); }),
                noise(&P::primaryNoises, [] { return GullCall(351, 0.85f); })};
    return {};
}

PlaceSounds MakePlaceSounds(const std::string& location) {
    PlaceSounds place{location, nullptr, nullptr, {}, {}};
    for (const PlaceStep& step : PlaceSteps(location))
        while (!step(place)) {
        }
    return place;
}

} // namespace topout::clips
