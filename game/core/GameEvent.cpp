/*
 * Runs the responses of a channel's listeners at once, inside the raise. Listeners put themselves
 * on the channel's list when enabled and take themselves off when disabled, so the channel must
 * stay the same in between.
 */
#include "game/core/GameEvent.h"

#include "engine/scene/Runtime.h"
#include "game/core/Channels.h"
#include "game/core/GameEventListener.h"

#include <algorithm>

namespace topout {

GameEvent& Channel(engine::Runtime& rt, ChannelName channel) { return rt.Asset<GameEvent>(channel.name); }

void GameEvent::Raise() {
    for (size_t i = listeners.size(); i-- > 0;) {
        // A response may take several listeners off the list: if the last of three empties it,
        // indexes 1 and 0 lie past its end.
        if (i >= listeners.size()) continue;
        if (GameEventListener* listener = listeners[i].Get()) listener->OnEventRaised();
    }
}

void GameEvent::RegisterListener(GameEventListener* listener) {
    listeners.push_back(listener->refAs<GameEventListener>());
}

void GameEvent::UnregisterListener(GameEventListener* listener) {
    auto it = std::find_if(listeners.begin(), listeners.end(),
                           [&](const engine::Ref<GameEventListener>& l) { return l.Address() == listener; });
    if (it != listeners.end()) listeners.erase(it);
}

void GameEventListener::OnEventRaised() {
    for (auto& callback : response) callback();
}

void GameEventListener::OnEnable() {
    if (gameEvent) gameEvent->RegisterListener(this);
}

void GameEventListener::OnDisable() {
    if (gameEvent) gameEvent->UnregisterListener(this);
}

} // namespace topout
