/*
 * Times the making of the game's sound clips, first all together and then piece by piece, so a
 * slow total can be traced to a piece. The results are discarded after each iteration.
 */
#include "game/sound/clips/AmbienceClips.h"
#include "game/sound/clips/EffectClips.h"
#include "game/sound/clips/MusicLoop.h"
#include "game/sound/clips/SoundClips.h"
#include "game/sound/clips/VoiceClips.h"

#include <benchmark/benchmark.h>

namespace {

// Every clip the game plays, as the sound bank makes them at start-up (its pieces side by side).
void BM_BuildEverySoundClip(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(topout::clips::BuildSoundClips());
}
// Real time is what counts here: by default the CPU time covers the calling thread alone and would
// miss work done on others.
BENCHMARK(BM_BuildEverySoundClip)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each piece alone, to see which one the wall time waits for.
void BM_BuildMusicLoop(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(topout::clips::MusicLoop());
}
BENCHMARK(BM_BuildMusicLoop)->Unit(benchmark::kMillisecond);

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

void BM_BuildEffects(benchmark::State& state) {
    // The four calls share one figure.
    for (auto _ : state) {
        benchmark::DoNotOptimize(topout::clips::ClothRustles());
        benchmark::DoNotOptimize(topout::clips::WoodClicks());
        benchmark::DoNotOptimize(topout::clips::BrightClick());
        benchmark::DoNotOptimize(topout::clips::MatLanding());
    }
}
BENCHMARK(BM_BuildEffects)->Unit(benchmark::kMillisecond);

} // namespace
