#include "engine/audio/Mixer.h"
#include "engine/audio/Synth.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// One frame of sound at 60 fps in a busy scene: 16 looping voices spread across the stereo
// field, then the master gain and limiter over the sum.
void BM_Mix16SourcesFor800Frames(benchmark::State& state) {
    engine::Mixer mixer;
    const engine::ClipRef clips[] = {engine::synth::WindLoop(), engine::synth::SuccessChime()};
    for (int i = 0; i < 16; ++i)
        mixer.Start(clips[i % 2], 0, nullptr, 0.5f, -0.5f + static_cast<float>(i) / 16, true);
    std::vector<float> out(2 * 800);
    for (auto _ : state) {
        mixer.Render(out.data(), 800);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 16 * 800);
}
BENCHMARK(BM_Mix16SourcesFor800Frames);

} // namespace
