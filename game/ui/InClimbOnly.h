#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace topout {

// Shows the climb's own interface (the move counter, the goals, the on-screen buttons) only
// while the in-climb page is the one asked for: it fades the canvas group on its object out as
// soon as any other page is called up (the success page, the route page after leaving a climb)
// and back in when the in-climb page is asked for again.
class InClimbOnly : public engine::Component {
public:
    static constexpr float kFadeTime = 0.25f;

    void OnMenuTransitionStarted(const std::string& menuName);

protected:
    void Awake() override;
};

} // namespace topout
