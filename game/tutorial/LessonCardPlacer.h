#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace topout {

class GridData;
class InterfaceBands;
class PositionData;
class TutorialPathManager;

// Keeps a lesson's cards (its words, pictures, key hints and demonstration inset) where they can
// be read without hiding the way: whole inside the view of the wall between the interface's
// bands, on no hold of the path the lesson asks for now nor of the one after it, and, where
// there is room, off the climber and off each other. A card starts from where it was laid out
// and stays put until what it must keep clear of moves under it; then it takes the free place
// nearest to its own, on its own side of the screen first.
class LessonCardPlacer : public engine::Component {
public:
    // In the order they are placed: a card placed earlier keeps its place over a later one.
    std::vector<engine::Ref<engine::GameObject>> cards;
    TutorialPathManager* paths = nullptr; // none on a lesson without guided paths
    PositionData* positions = nullptr;
    GridData* grid = nullptr; // its top holds stay in sight too: the goal is never hidden

    // Screen pixels kept between a card, the screen's edge and what it keeps clear of.
    static constexpr float kMargin = 10;

    // The screen boxes a card must not cover: every cell of the current path and of the next one,
    // and the top holds.
    std::vector<engine::UiBox> PathBoxes(engine::Vector2 screen) const;

    // After the camera has framed the frame: the cards are placed for what the player sees.
    int UpdateOrder() const override { return engine::update_order::kCamera + 10; }

protected:
    void LateUpdate() override;

private:
    struct Card {
        engine::Vector2 home;    // the offset it was laid out with (reference pixels)
        engine::Vector2 written; // the offset this placer gave it last
        bool known = false;
    };
    std::vector<Card> placed;
    engine::Ref<InterfaceBands> bands; // found once: a tall wall's scene has tens of thousands of components

    engine::UiBox ClimberBox(engine::Vector2 screen) const;
    std::vector<engine::UiBox> HoldBoxes(engine::Vector2 screen) const;
};

} // namespace topout
