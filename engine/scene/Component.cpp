/*
 * Passes a component's enabling and its sequences on to the runtime of the object that owns it, so
 * starting or stopping sequences needs an attached component.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/sequence/Sequence.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner->transform(); }

bool Component::isActiveAndEnabled() const { return life && isEnabled && owner->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
    if (value == isEnabled || destroyed()) return;
    isEnabled = value;
    // Before waking or under an inactive object only the flag changes; testing awakened first also
    // keeps an unattached component from reaching its null owner.
    if (!awakened || !owner->activeInHierarchy()) return;
    if (value) owner->runtime().Enable(*this);
    else owner->runtime().Disable(*this);
}

SequenceRef Component::StartSequence(Co sequence) {
    return owner->runtime().sequences().Start(*this, std::move(sequence));
}

void Component::StopSequence(const SequenceRef& sequence) { owner->runtime().sequences().Stop(sequence); }

void Component::StopAllSequences() { owner->runtime().sequences().StopAll(*this); }

} // namespace engine
