#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Graphic.h"

namespace topout {

// The hint on the wall: an arrow from the body part that should move to the hold it should take,
// and that hold ringed by a pulsing circle, for a few seconds of game time.
class HintMarker : public engine::Graphic {
public:
    static constexpr float kShowSeconds = 4;

    HintMarker();

    // Cells of the body part and of its target hold.
    void Show(engine::Vector2 from, engine::Vector2 to);
    void Hide();
    bool isShowing() const { return timeLeft > 0; }

    void Draw(engine::DrawContext& context) override;

protected:
    void Update() override;

private:
    engine::Vector2 from, to;
    float timeLeft = 0;
    float age = 0;
};

} // namespace topout
