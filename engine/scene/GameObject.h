/*
 * Defines the scene's ownership tree: a scene owns its objects, and an object owns its components
 * and its transform. Parent links run through the transforms and carry no ownership. AddComponent
 * builds a component, records which frame hooks its type overrides, then attaches it, which
 * registers it with the runtime; the lookup templates later search the same component list.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Scene;

class GameObject {
public:
    GameObject(Runtime& runtime, Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag;

    Transform& transform() { return xform; }
    const Transform& transform() const { return xform; }
    Scene& scene() const { return *home; }
    Runtime& runtime() const { return rt; }

    bool activeSelf() const { return active; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    bool destroyed() const { return !life; }
    void SetParent(GameObject* parent) { xform.SetParent(parent ? &parent->xform : nullptr); }

    Ref<GameObject> ref() { return {this, life}; }

    // Adds a component; outside a scene build it wakes at once when the object is active.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& c = *owned;
        Component& base = c;
        // These flags must be set before Attach, since that registers the component with the
        // runtime and they start out true for every type.
        base.hasStart = HookProbe<T>::OverridesStart();
        base.hasUpdate = HookProbe<T>::OverridesUpdate();
        base.hasLateUpdate = HookProbe<T>::OverridesLateUpdate();
        Attach(std::move(owned));
        return c;
    }

    template <class T>
    T* GetComponent() const {
        // The cast also matches base classes of a component, so asking for a base type gives the
        // first living component derived from it.
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
        return nullptr;
    }

    template <class T>
    T* GetComponentInChildren() {
        // Searches depth first: this object, then each child's whole subtree before the next
        // sibling. Inactive children are searched as well.
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : xform.children())
            if (T* found = child->gameObject().GetComponentInChildren<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Runtime;
    friend class Scene;
    void Attach(std::unique_ptr<Component> component);

    Runtime& rt;
    Scene* home;
    // Holds a reference back to this object, which stays valid because objects can be neither
    // copied nor moved.
    Transform xform{*this};
    std::vector<std::unique_ptr<Component>> components;
    // Shared with the handles from ref(); an empty pointer here is what destroyed() reports, while
    // the object's memory may still exist.
    std::shared_ptr<LifeToken> life = std::make_shared<LifeToken>();
    bool active = true;
};

// A loaded scene: the objects it owns, in creation order.
class Scene {
public:
    explicit Scene(std::string sceneName) : name(std::move(sceneName)) {}
    const std::string name;
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }
    GameObject* Find(const std::string& objectName) const;

private:
    friend class Runtime;
    std::vector<std::unique_ptr<GameObject>> objects;
};

} // namespace engine
