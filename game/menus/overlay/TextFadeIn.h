#pragma once

#include "engine/scene/Component.h"

namespace topout {

// A caption that fades in once, a second after it first shows.
class TextFadeIn : public engine::Component {
public:
    static constexpr float kDelay = 1;

    float tweenTime = 3;

protected:
    void Start() override;
};

} // namespace topout
