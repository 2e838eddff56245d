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
// across the bottom behind the on-screen buttons while they show. The wall is only seen in the
// band between, so no pill or button ever sits on a hold. Each frame the bands take the height
// the interface takes now (screen pixels, from `insets`: top, bottom).
class InterfaceBands : public engine::Component {
public:
    std::function<engine::Vector2()> insets;
    engine::Ref<engine::GameObject> top, bottom;

    // The part of `screen` (screen pixels) between the bands as they are drawn.
    engine::UiBox View(engine::Vector2 screen) const;

protected:
    void LateUpdate() override;
};

} // namespace topout
