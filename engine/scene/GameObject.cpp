/*
 * Combines an object's own active flag with those of its ancestors, and hands new components to
 * the runtime.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Runtime.h"

namespace engine {

GameObject::GameObject(Runtime& runtime, Scene& scene, std::string objectName)
    : name(std::move(objectName)), rt(runtime), home(&scene) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &xform; t; t = t->parent())
        if (!t->gameObject().active || t->gameObject().destroyed()) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (value == active || destroyed()) return;
    // Under an inactive parent the effective state cannot change, so only the flag is stored and
    // the runtime is not called.
    const bool parentActive = !xform.parent() || xform.parent()->gameObject().activeInHierarchy();
    // Deactivation starts while the object still reads as active; activation starts once the flag
    // is already set.
    if (!value && parentActive) rt.DeactivateTree(*this);
    active = value;
    if (value && parentActive) rt.ActivateTree(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner = this;
    // Objects carry a few components: room for them at once rather than growth one by one.
    if (components.empty()) components.reserve(4);
    components.push_back(std::move(component));
    rt.Register(c);
}

GameObject* Scene::Find(const std::string& objectName) const {
    // With duplicate names the earliest object in the list wins, and inactive ones count too.
    for (const auto& o : objects)
        if (!o->destroyed() && o->name == objectName) return o.get();
    return nullptr;
}

} // namespace engine
