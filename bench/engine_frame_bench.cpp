/*
 * Measures what a frame of the scene costs, with sequences and tweens taken separately and then
 * together beside many components. Each benchmark fills its runtime before the timed loop and then
 * steps it by a fixed sixtieth of a second, so the simulated time does not depend on the machine's
 * speed.
 */
#include "engine/scene/Runtime.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/Tween.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kStep = 1.0 / 60;
// Long enough that no tween ends while a benchmark runs.
constexpr float kForever = 1e9f;

// Never returns, so it stays alive for the whole run. It waits before it counts, so a tick stands
// for a completed wait.
engine::Co EveryFrame(long* ticks) {
    for (;;) {
        co_await engine::NextFrame();
        ++*ticks;
    }
}

engine::Co EveryTenthOfASecond(long* ticks) {
    for (;;) {
        // At 60 steps a second this wait spans about six frames.
        co_await engine::WaitForSeconds(0.1f);
        ++*ticks;
    }
}

// A little arithmetic each frame, like a climber's hand easing towards its hold.
class Drifter : public engine::Component {
public:
    float phase = 0;
    engine::Vector3 velocity{0.5f, 0.25f, 0};

protected:
    void Update() override {
        phase += 0.01f;
        // The wrap keeps phase between 0 and 1 however long the run, so the step stays tiny: at
        // phase 0.5 the object moves by 0.0005 of its velocity.
        if (phase > 1) phase -= 1;
        transform().localPosition += velocity * (phase * 0.001f);
    }
};

// An otherwise empty frame with N sequences that resume every frame: the slope is one resume.
void BM_FrameWithSequences(benchmark::State& state) {
    engine::Runtime rt;
    engine::Component& host = rt.CreateObject("host").AddComponent<engine::Component>();
    long ticks = 0;
    for (int64_t i = 0; i < state.range(0); ++i) host.StartSequence(EveryFrame(&ticks));
    for (auto _ : state) rt.Frame(kStep);
    benchmark::DoNotOptimize(ticks);
    // With an argument of 0 the item count is zero, so that run is read by its time alone, as the
    // baseline.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithSequences)->Arg(0)->Arg(1)->Arg(200);

void BM_TweenAdvance(benchmark::State& state) {
    engine::Runtime rt;
    for (int64_t i = 0; i < state.range(0); ++i) {
        engine::GameObject& o = rt.CreateObject("tweened");
        rt.tweens().Move(o.transform(), {10, 5, 0}, kForever, engine::Ease::InOutSine);
    }
    // Advancing the tweens directly leaves the rest of the frame out of the figure.
    for (auto _ : state) rt.tweens().Advance(static_cast<float>(kStep), static_cast<float>(kStep));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenAdvance)->Arg(100);

// A busy scene: 1,000 updating components, 200 sequences and 100 tweens.
void BM_BusySceneFrame(benchmark::State& state) {
    engine::Runtime rt;
    long ticks = 0;
    {
        engine::Runtime::Batch batch(rt);
        for (int i = 0; i < 1000; ++i) rt.CreateObject("drifter").AddComponent<Drifter>();
    }
    // An untimed frame, so that whatever the drifters do on their first one is not measured.
    rt.Frame(kStep);
    engine::Component& host = rt.CreateObject("host").AddComponent<engine::Component>();
    for (int i = 0; i < 100; ++i) {
        host.StartSequence(EveryFrame(&ticks));
        host.StartSequence(EveryTenthOfASecond(&ticks));
    }
    for (int i = 0; i < 100; ++i) {
        engine::GameObject& o = rt.CreateObject("tweened");
        rt.tweens().Move(o.transform(), {10, 5, 0}, kForever, engine::Ease::OutQuad);
    }
    for (auto _ : state) rt.Frame(kStep);
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_BusySceneFrame);

} // namespace
