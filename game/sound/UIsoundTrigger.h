#pragma once

#include "engine/scene/Component.h"

namespace topout {

// Sits on an interface control: a press of it clicks.
class UIsoundTrigger : public engine::Component {
public:
    void PlayUISound();
};

} // namespace topout
