#pragma once

#include "game/core/EventManager.h"

#include <string>
#include <utility>

namespace flow_test {

// An event's key, from its declaration or as a journal writes it, for helpers that follow or
// raise events by key.
struct BusKey {
    template <class Kind>
    BusKey(const topout::BusEvent<Kind>& event) : text(event.key) {}
    BusKey(const char* key) : text(key) {}
    BusKey(std::string key) : text(std::move(key)) {}
    std::string text;
};

} // namespace flow_test
