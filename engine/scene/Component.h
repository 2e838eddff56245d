#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

class GameObject;
class Transform;

// The usual places in a phase for Component::UpdateOrder; lower runs first, and a type may
// sit anywhere between them.
namespace update_order {
constexpr int kInput = -300;     // reads the devices and turns them into commands
constexpr int kRules = -200;     // the game's rules: answers those commands
constexpr int kDefault = 0;
constexpr int kAnimation = 100;  // advances what the rules started
constexpr int kCamera = 200;     // frames the scene where it now stands
} // namespace update_order

class Runtime;
class Co;
class SequenceRef;

// A behaviour attached to a scene object. The runtime calls the hooks in this order over a
// component's life: Awake (once, when its object is first active), OnEnable, Start (once, before
// the first Update), Update and LateUpdate every frame while active and enabled, OnDisable,
// OnDestroy. Within a phase components run by UpdateOrder().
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

    // Where this type runs within the Update phase and within the LateUpdate phase: lower
    // first, and components of one order in the order they were made. A type whose work
    // another type must see in the same frame declares it here, so a frame never depends on
    // the order a scene happened to create its objects in.
    virtual int UpdateOrder() const { return update_order::kDefault; }

    // Timed sequences owned by this component: started at once, run up to their first wait
    // inside this call, stopped when the component is destroyed or its object deactivated.
    SequenceRef StartSequence(Co sequence);
    void StopSequence(const SequenceRef& sequence);
    void StopAllSequences();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A type that does not override these is never visited in that phase: AddComponent knows
    // from the type alone (see HookProbe).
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
    // The type overrides Start / Update / LateUpdate (set by AddComponent): the phases list only
    // those, and a component with none of the three never waits for its Start.
    bool hasStart = true;
    bool hasUpdate = true;
    bool hasLateUpdate = true;
    // In the runtime's Update / LateUpdate list (live components only, see Runtime::Phase).
    bool inUpdates = false;
    bool inLateUpdates = false;
    uint64_t serial = 0; // creation order within the run
};

// Whether a component type overrides Start, Update and LateUpdate, known from the type alone: in a
// class derived from T, the hook's name finds T's own override (or that of a base between) when
// there is one, and Component's otherwise.
template <class T>
struct HookProbe : T {
    static constexpr bool OverridesStart() {
        return !std::is_same_v<decltype(&HookProbe::Start), void (Component::*)()>;
    }
    static constexpr bool OverridesUpdate() {
        return !std::is_same_v<decltype(&HookProbe::Update), void (Component::*)()>;
    }
    static constexpr bool OverridesLateUpdate() {
        return !std::is_same_v<decltype(&HookProbe::LateUpdate), void (Component::*)()>;
    }
};

} // namespace engine
