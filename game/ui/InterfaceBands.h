#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

#include <functional>

namespace engine {
class GameObject;
} // namespace engine

namespace topout {

// The solid bands the climbing interface stands on: one across the top behind the pills, one
// across the bottom behind the on-screen buttons while they show, or, on a phone's side, one
// down each side behind them. The wall is only seen between the bands, so no pill or button
// ever sits on a hold. Each frame the bands take the room the interface takes now (screen
// pixels, from `insets`: top, bottom; and from `sides`: each side).
class InterfaceBands : public engine::Component {
public:
    std::function<engine::Vector2()> insets;
    std::function<float()> sides;
    engine::Ref<engine::GameObject> top, bottom, left, right;

    // The part of `screen` (screen pixels) between the bands as they are drawn.
    engine::UiBox View(engine::Vector2 screen) const;

protected:
    void LateUpdate() override;

private:
    // Tells the renderer that the world need not be drawn under bands of solid paint.
    void HideBehind(engine::Vector2 screen) const;
};

} // namespace topout
