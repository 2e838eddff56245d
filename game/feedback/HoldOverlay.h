#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Co;
}

namespace topout {

class HoldOverlaySprite;

// One overlay marking a hold: sized to the hold, faded in and out, tinted. Every request except
// a size change stops what the overlay was doing, so the latest request wins. The fades step as
// if the game ran at 30 frames a second, so at higher rates they finish early.
class HoldOverlay : public engine::Component {
public:
    HoldOverlaySprite* sr = nullptr;
    // The uniform scale for each size step (hold code - 1).
    std::vector<float> sizeSteps;
    // The cell it marks.
    engine::Vector2 pos;

    void ChangeSize(int type);
    void Appear(engine::Vector2 position, float time);
    void Dissolve(float time);
    void ChangeColor(engine::Color color, float time);

    engine::Co AppearRoutine(float time);
    engine::Co DissolveRoutine(float time);
    engine::Co ChangeColorRoutine(engine::Color targetCol, float time);
    // Tints towards `color` for `time` seconds, back for as long again, then takes its own
    // colour once more.
    engine::Co PingPongColorRoutine(float time, engine::Color color);

    // Still visible on an object that is active: a fade out has not finished yet.
    bool Fading() const;

    // The world position of the overlay of a cell: a hair above the hold and in front of it.
    static engine::Vector3 PlaceFor(engine::Vector2 cell) { return {cell.x, cell.y + 0.04f, -0.02f}; }

protected:
    void OnEnable() override;

private:
    HoldOverlaySprite* Sprite();
    void SetAlpha(float alpha);
    float Alpha();
};

} // namespace topout
