#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Graphic.h"

namespace engine {
class GameObject;
}

namespace topout {

// The hint on the wall: an arrow from the body part that should move to the hold it should take,
// and that hold ringed by a pulsing circle, for a few seconds of game time. It never lies on the
// climber: the arrow starts where it leaves the figure, and the ring round a hold under the
// climber (the feet's next hold between hands and feet) is drawn behind the figure.
class HintMarker : public engine::Graphic {
public:
    static constexpr float kShowSeconds = 4;

    // The climber whose figure the arrow keeps off; none: the arrow starts at the body part.
    const engine::GameObject* climber = nullptr;

    HintMarker();

    // The arrow from the body part at `from` towards the ring of `reach` cells round `to` (cells),
    // off the box [`min`, `max`] the figure covers: it starts where the straight way leaves the box
    // and stops short of the ring; false when no arrow fits between them.
    static bool ArrowSpan(engine::Vector2 from, engine::Vector2 to, float reach, engine::Vector2 min,
                          engine::Vector2 max, engine::Vector2& start, engine::Vector2& end);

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
