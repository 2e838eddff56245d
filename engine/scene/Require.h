#pragma once

#include <string_view>

namespace engine {

class Component;

// For Awake: whether a field the component cannot do its work without was set where the
// component was placed. A missing one is one warning, "<object>: <field> is not wired", once per
// run however often scenes place the component again; the component goes on without it.
bool Require(const Component& component, const void* wired, std::string_view field);

} // namespace engine
