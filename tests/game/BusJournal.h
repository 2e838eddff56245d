#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"
#include "game/core/EventManager.h"
#include "tests/game/BusKey.h"
#include "game/core/GameEvent.h"
#include "game/core/GameEventListener.h"

#include <string>
#include <utility>
#include <vector>

// Its own namespace: the tests of other folders may have helpers with the same names.
namespace flow_test {

// Writes "<event key>:<payload>" for the bus events it follows and "<channel>" for the channels it
// follows into one list, in the order they arrive.
class BusJournal : public engine::Component {
public:
    std::vector<std::string> entries;

    // Up to kSlots bus events.
    void Follow(const std::vector<BusKey>& events) {
        for (const BusKey& key : events) {
            const std::string& name = key.text;
            const size_t slot = names.size();
            if (slot >= kSlots) return;
            names.push_back(name);
            topout::EventManager::SubscribeKey(name, this, kHandlers[slot]);
        }
    }

    // Adds a listener for a channel on this object; `label` is written when it is raised.
    void FollowChannel(topout::GameEvent& channel, const std::string& label) {
        // The listener registers itself when it wakes, after its fields are set.
        engine::Runtime::Batch batch(gameObject().runtime());
        auto& listener = gameObject().AddComponent<topout::GameEventListener>();
        listener.gameEvent = &channel;
        listener.response.push_back([this, label] { entries.push_back(label); });
    }

    int Count(const std::string& entry) const {
        int n = 0;
        for (const std::string& e : entries)
            n += e == entry;
        return n;
    }
    bool Has(const std::string& entry) const { return Count(entry) > 0; }

private:
    static constexpr size_t kSlots = 8;
    template <size_t I> void On(const std::string& payload) { entries.push_back(names[I] + ":" + payload); }
    using Handler = void (BusJournal::*)(const std::string&);
    static constexpr Handler kHandlers[kSlots] = {&BusJournal::On<0>, &BusJournal::On<1>, &BusJournal::On<2>,
                                                  &BusJournal::On<3>, &BusJournal::On<4>, &BusJournal::On<5>,
                                                  &BusJournal::On<6>, &BusJournal::On<7>};
    std::vector<std::string> names;
};

} // namespace flow_test
