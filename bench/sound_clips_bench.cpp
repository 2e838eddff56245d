#include "game/sound/clips/AmbienceClips.h"
#include "game/sound/clips/MusicLoop.h"
#include "game/sound/clips/SoundClips.h"
#include "game/sound/clips/VoiceClips.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// What the first frame makes before anything sounds: the clicks, the cloth, the landing and the
// music's score.
void BM_BuildFirstSounds(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(topout::clips::MakeFirstSounds());
}
BENCHMARK(BM_BuildFirstSounds)->Unit(benchmark::kMillisecond);

// The music as it plays: one frame's worth (800 samples at 60 fps) made from the score.
void BM_MusicFor800Frames(benchmark::State& state) {
    const engine::ClipRef music = topout::clips::MusicLoop();
    auto maker = music->maker();
    std::vector<float> out(2 * 800);
    for (auto _ : state) {
        maker->Make(out.data(), 800);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MusicFor800Frames)->Unit(benchmark::kMicrosecond);

void BM_BuildOneVoiceSet(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(topout::clips::MakeVoiceSet(topout::clips::kLowerVoice));
}
BENCHMARK(BM_BuildOneVoiceSet)->Unit(benchmark::kMillisecond);

void BM_BuildEachPlace(benchmark::State& state) {
    const std::string& place = topout::clips::SoundingPlaces()[static_cast<size_t>(state.range(0))];
    // Puts the place's name in the report, where the argument alone would be a bare index.
    state.SetLabel(place);
    for (auto _ : state) benchmark::DoNotOptimize(topout::clips::MakePlaceSounds(place));
}
// Both ends are included, so this runs indexes 0 to 5 and needs at least six places; a seventh
// would go unmeasured until the range grows.
BENCHMARK(BM_BuildEachPlace)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// Each step a place is made in where there are no threads (the page makes one a frame): the
// longest is the longest frame the sound costs there.
void BM_BuildEachPlaceStep(benchmark::State& state) {
    const std::string& place = topout::clips::SoundingPlaces()[static_cast<size_t>(state.range(0))];
    const auto steps = topout::clips::PlaceSteps(place);
    const auto step = static_cast<size_t>(state.range(1));
    state.SetLabel(place);
    if (step >= steps.size()) {
        state.SkipWithError("the place has fewer steps");
        return;
    }
    for (auto _ : state) {
        topout::clips::PlaceSounds made;
        steps[step](made);
        benchmark::DoNotOptimize(made);
    }
}
BENCHMARK(BM_BuildEachPlaceStep)->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1, 2}})->Unit(benchmark::kMillisecond);


} // namespace
