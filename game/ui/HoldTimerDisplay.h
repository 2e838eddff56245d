#pragma once

#include "engine/render/Graphic.h"

#include <string>

namespace engine {
class Image;
}

namespace topout {

class HoldTimerData;

// Draws the hold timer where the game puts it (its object sits just in front of the hands'
// hold): a ring around the hold whose arc fills clockwise from the top as time runs out,
// turning from white to red. When a jump costs time ("PENALTY" on the bus) the ring swells and
// flashes red for a moment.
class HoldTimerDisplay : public engine::Graphic {
public:
    // The fill the hold timer writes.
    engine::Image* fillImage = nullptr;
    // While its countdown runs the empty ring shows too; without it only a fill shows.
    const HoldTimerData* holdTimerData = nullptr;

    HoldTimerDisplay();

    void OnTimerPenalty(const std::string& message);
    // 0 hidden, 1 fully shown.
    float visibility() const { return shown; }
    // Seconds into the penalty pulse; negative when none runs.
    float pulseTime() const { return pulse; }

    void Draw(engine::DrawContext& context) override;

protected:
    void Start() override;
    void Update() override;

private:
    bool Wanted() const;
    float shown = 0;
    float pulse = -1;
};

} // namespace topout
