#include "game/core/EventManager.h"

#include "engine/scene/Runtime.h"

#include <algorithm>

namespace topout {

engine::Ref<EventManager> EventManager::eventManager;

EventManager* EventManager::instance() {
    if (EventManager* stored = eventManager.Get()) return stored;
    EventManager* found = engine::LocateInstance(eventManager, "EventManager");
    if (found) found->Init();
    return found;
}

void EventManager::Init() {
    if (!eventDictionary) eventDictionary = std::make_unique<std::unordered_map<std::string, std::shared_ptr<HandlerList>>>();
}

EventManager::HandlerList& EventManager::Writable(std::shared_ptr<HandlerList>& list) {
    if (list.use_count() > 1) list = std::make_shared<HandlerList>(*list);
    return *list;
}

void EventManager::Subscribe(const std::string& eventName, const Handler& listener) {
    EventManager* bus = instance();
    if (!bus) return;
    auto& list = (*bus->eventDictionary)[eventName];
    if (!list) list = std::make_shared<HandlerList>();
    bus->Writable(list).push_back(listener);
}

void EventManager::UnSubscribe(const std::string& eventName, const Handler& listener) {
    // Components being torn down after the bus: nothing to do, nothing to say.
    EventManager* bus = eventManager.Get();
    if (!bus || !bus->eventDictionary) return;
    auto entry = bus->eventDictionary->find(eventName);
    if (entry == bus->eventDictionary->end()) return;
    HandlerList& list = bus->Writable(entry->second);
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Handler& h) { return h.SameAs(listener); }),
               list.end());
}

void EventManager::TriggerEvent(const std::string& eventName, const std::string& param) {
    EventManager* bus = instance();
    if (!bus) return;
    auto entry = bus->eventDictionary->find(eventName);
    if (entry == bus->eventDictionary->end()) return;
    const std::shared_ptr<HandlerList> snapshot = entry->second;
    for (const Handler& h : *snapshot)
        if (!h.life.expired()) (h.target->*h.method)(param);
}

} // namespace topout
