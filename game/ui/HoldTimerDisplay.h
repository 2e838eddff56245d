#pragma once

#include "engine/render/Graphic.h"

namespace engine {
class Animator;
class Image;
} // namespace engine

namespace topout {

class HoldTimerData;

// Draws the hold timer where the game puts it (its object sits just in front of the hands'
// hold): a ring around the hold whose arc fills clockwise from the top as time runs out,
// turning from white to red. When a jump costs time the hold timer plays "TimerPenaltyAnim" on
// its own object, and the ring swells and flashes red as that animation says.
class HoldTimerDisplay : public engine::Graphic {
public:
    // The fill the hold timer writes.
    engine::Image* fillImage = nullptr;
    // While its countdown runs the empty ring shows too; without it only a fill shows.
    const HoldTimerData* holdTimerData = nullptr;

    HoldTimerDisplay();

    // 0 hidden, 1 fully shown.
    float visibility() const { return shown; }
    // The hold timer's state machine (on the object the timer data names), or nothing.
    const engine::Animator* PenaltyAnimator() const;

    void Draw(engine::DrawContext& context) override;

protected:
    void Update() override;

private:
    bool Wanted() const;
    float shown = 0;
};

} // namespace topout
