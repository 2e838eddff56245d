#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace topout {

// A caption that appears after a while and then breathes: invisible for 5 s, in over 2 s, then
// down to 0.6 and back every 2 s for as long as it exists, never so faint it cannot be read.
class TextBlink : public engine::Component {
public:
    static constexpr float kFirstDelay = 5;
    static constexpr float kHalfPeriod = 2;
    static constexpr float kLowAlpha = 0.6f;

    float tweenTime = 5.5f;

protected:
    void Start() override;

private:
    void FadeTo(engine::Text& text, float alpha, float delay);
};

// The first text on the object or below it; nothing when there is none.
engine::Text* FirstText(engine::Component& on);

} // namespace topout
