/*
 * Passes named events with a text parameter to subscribed handlers, one list per name. Lists are
 * shared pointers copied on write: TriggerKey holds a snapshot while it calls the handlers, so
 * they may subscribe or unsubscribe without disturbing the loop. Handlers whose owner has expired
 * are skipped and cleared out along the way. Subscribing and triggering look for the bus if it is
 * not known yet, while unsubscribing and counting use only one already found.
 */
#include "game/core/EventManager.h"

#include "engine/scene/Runtime.h"

#include <algorithm>

namespace topout {

engine::Ref<EventManager> EventManager::eventManager;

EventManager* EventManager::instance() {
    if (EventManager* stored = eventManager.Get()) return stored;
    EventManager* found = engine::LocateInstance(eventManager, "EventManager");
    // Creates the dictionary before the bus is handed out, because the callers of instance() use
    // it without a null check.
    if (found) found->Init();
    return found;
}

void EventManager::Init() {
    if (!eventDictionary) eventDictionary = std::make_unique<std::unordered_map<std::string, std::shared_ptr<HandlerList>>>();
}

EventManager::HandlerList& EventManager::Writable(std::shared_ptr<HandlerList>& list) {
    // A count above 1 means a running TriggerKey holds this list as its snapshot. The change then
    // goes to a fresh copy, and the loop keeps the old one.
    if (list.use_count() > 1) list = std::make_shared<HandlerList>(*list);
    return *list;
}

void EventManager::DropDead(std::shared_ptr<HandlerList>& list) {
    const auto dead = [](const Handler& h) { return h.life.expired(); };
    // Leaves early when nothing has expired, which avoids copying a list that is in use.
    if (std::none_of(list->begin(), list->end(), dead)) return;
    HandlerList& writable = Writable(list);
    writable.erase(std::remove_if(writable.begin(), writable.end(), dead), writable.end());
}

void EventManager::SubscribeKey(const std::string& eventName, const Handler& listener) {
    EventManager* bus = instance();
    if (!bus) return;
    auto& list = (*bus->eventDictionary)[eventName];
    if (!list) list = std::make_shared<HandlerList>();
    // Clearing expired handlers on each subscription keeps a list from growing when its event is
    // seldom triggered.
    bus->DropDead(list);
    bus->Writable(list).push_back(listener);
}

void EventManager::SubscribeOnceKey(const std::string& eventName, const Handler& listener) {
    // Looks only at a bus already found; without one there can be no duplicate, and SubscribeKey
    // does the search. An expired match does not count, so a listener can take the place of a dead
    // one.
    if (EventManager* bus = eventManager.Get(); bus && bus->eventDictionary) {
        auto entry = bus->eventDictionary->find(eventName);
        if (entry != bus->eventDictionary->end() &&
            std::any_of(entry->second->begin(), entry->second->end(),
                        [&](const Handler& h) { return h.SameAs(listener) && !h.life.expired(); }))
            return;
    }
    SubscribeKey(eventName, listener);
}

void EventManager::UnSubscribeKey(const std::string& eventName, const Handler& listener) {
    // Components being torn down after the bus: nothing to do, nothing to say.
    EventManager* bus = eventManager.Get();
    if (!bus || !bus->eventDictionary) return;
    auto entry = bus->eventDictionary->find(eventName);
    if (entry == bus->eventDictionary->end()) return;
    HandlerList& list = bus->Writable(entry->second);
    // Removes each matching entry, so one call also undoes repeated subscriptions.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Handler& h) { return h.SameAs(listener); }),
               list.end());
}

void EventManager::TriggerKey(const std::string& eventName, const std::string& param) {
    EventManager* bus = instance();
    if (!bus) return;
    auto entry = bus->eventDictionary->find(eventName);
    if (entry == bus->eventDictionary->end()) return;
    // A reference to a map element outlives the rehash of names subscribed by the handlers.
    std::shared_ptr<HandlerList>& slot = entry->second;
    // Handlers added during the loop first hear the next event. One removed during the loop is
    // still called if its turn has not come and its owner is alive.
    const std::shared_ptr<HandlerList> snapshot = slot;
    bool skipped = false;
    for (const Handler& h : *snapshot) {
        // Tested right before each call, since an earlier handler may have destroyed this one's
        // owner.
        if (h.life.expired())
            skipped = true;
        else
            (h.target->*h.method)(param);
    }
    // The handlers may have changed the list meanwhile: drop the dead from the list as it is now.
    if (skipped) bus->DropDead(slot);
}

size_t EventManager::HandlerCount() {
    EventManager* bus = eventManager.Get();
    if (!bus || !bus->eventDictionary) return 0;
    size_t count = 0;
    // Expired handlers not yet cleared out are included.
    for (const auto& [name, list] : *bus->eventDictionary) count += list->size();
    return count;
}

} // namespace topout
