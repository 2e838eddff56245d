/*
 * Checks a wired pointer and, when it is null, warns through the component's runtime, so the
 * component must already be on an object.
 */
#include "engine/scene/Require.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <string>

namespace engine {

bool Require(const Component& component, const void* wired, std::string_view field) {
    if (wired) return true;
    GameObject& object = component.gameObject();
    object.runtime().WarnOnce(object.name + ": " + std::string(field) + " is not wired");
    return false;
}

} // namespace engine
