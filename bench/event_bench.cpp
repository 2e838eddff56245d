/*
 * Times two ways of passing one signal to several receivers: an event manager calling ten
 * subscribed member functions, and a channel asset raised with three listener components set to
 * it. Both set up their receivers in a runtime before the timed loop, so the loop holds the
 * trigger or the raise alone.
 */
#include "engine/scene/Runtime.h"
#include "game/core/EventManager.h"
#include "game/core/GameEvent.h"
#include "game/core/GameEventListener.h"

#include <benchmark/benchmark.h>

namespace {

class Counter : public engine::Component {
public:
    long hits = 0;
    // Adds the payload's length, so the total depends on the text delivered and is not a count of
    // calls.
    void OnEvent(const std::string& payload) { hits += static_cast<long>(payload.size()); }
};

void BM_TriggerTenHandlers(benchmark::State& state) {
    engine::Runtime rt;
    rt.CreateObject("Bus").AddComponent<topout::EventManager>();
    std::vector<Counter*> counters;
    for (int i = 0; i < 10; ++i) {
        Counter& c = rt.CreateObject("c").AddComponent<Counter>();
        topout::EventManager::Subscribe(topout::EventManager::PLAY_SOUND, &c, &Counter::OnEvent);
        counters.push_back(&c);
    }
    for (auto _ : state) topout::EventManager::TriggerEvent(topout::EventManager::PLAY_SOUND, topout::GameSound::Move);
    benchmark::DoNotOptimize(counters.front()->hits);
}
BENCHMARK(BM_TriggerTenHandlers);

void BM_ChannelRaise(benchmark::State& state) {
    engine::Runtime rt;
    topout::GameEvent& channel = rt.Asset<topout::GameEvent>("channel");
    long hits = 0;
    for (int i = 0; i < 3; ++i) {
        // The batch lasts to the end of the loop body, so the listener has its channel and
        // response before it closes.
        engine::Runtime::Batch batch(rt);
        auto& listener = rt.CreateObject("listener").AddComponent<topout::GameEventListener>();
        listener.gameEvent = &channel;
        listener.response.push_back([&hits] { ++hits; });
    }
    for (auto _ : state) channel.Raise();
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_ChannelRaise);

} // namespace
