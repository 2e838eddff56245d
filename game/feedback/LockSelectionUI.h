#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <array>

namespace engine {
class Co;
}

namespace topout {

class LockSpriteGraphic;

// Blinks the lock marker on the side of a hold that refused a move. One set of four markers per
// hold size, ordered left, up, right, down; a marker's object is active only while it blinks.
// The object is moved onto the refusing hold before each blink.
class LockSelectionUI : public engine::Component {
public:
    using SpriteSet = std::array<LockSpriteGraphic*, 4>;

    SpriteSet tinyLocks{};
    SpriteSet smallLocks{};
    SpriteSet mediumLocks{};
    SpriteSet largeLocks{};
    SpriteSet saveLocks{};

    static constexpr float kBlinkTime = 0.3f;

    // `lockDir` is the side of the hold the move came from; any other direction blinks nothing.
    void BlinkLock(engine::Vector2 lockDir, int holdType);
    engine::Co PingPongLockRoutine(float time, LockSpriteGraphic* sr);

    // The set for a hold code: 1 tiny, 2 small, 3 medium, 4 large, anything else the save set.
    SpriteSet& SetFor(int holdType);
};

} // namespace topout
