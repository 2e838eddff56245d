#pragma once

#include "engine/core/Ref.h"

#include <memory>

namespace engine {

class GameObject;
class Transform;
class Runtime;
class Co;
class SequenceRef;

// A behaviour attached to a scene object. The runtime calls the hooks in this order over a
// component's life: Awake (once, when its object is first active), OnEnable, Start (once, before
// the first Update), Update and LateUpdate every frame while active and enabled, OnDisable,
// OnDestroy.
class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner; }
    // On an object yet (components are made first, then attached).
    bool attached() const { return owner != nullptr; }
    Transform& transform() const;

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return !life; }

    Ref<Component> ref() { return {this, life}; }
    template <class T>
    Ref<T> refAs() {
        return {static_cast<T*>(this), life};
    }
    std::weak_ptr<LifeToken> lifeToken() const { return life; }

    // Timed sequences owned by this component: started at once, run up to their first wait
    // inside this call, stopped when the component is destroyed or its object deactivated.
    SequenceRef StartSequence(Co sequence);
    void StopSequence(const SequenceRef& sequence);
    void StopAllSequences();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Runtime;

    GameObject* owner = nullptr;
    std::shared_ptr<LifeToken> life = std::make_shared<LifeToken>();
    bool isEnabled = true;
    bool awakened = false;
    bool started = false;
    // OnEnable ran and OnDisable has not yet: the component is live in the frame loop.
    bool live = false;
};

} // namespace engine
