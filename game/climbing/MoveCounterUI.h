#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace topout {

class MoveCounterData;

// "Moves: N" on the climbing screen.
class MoveCounterUI : public engine::Component {
public:
    // When first started it takes the text widget on its own object if none was given.
    engine::Text* counterTxt = nullptr;
    MoveCounterData* counterData = nullptr;

    void OnMoveCounterUpdate();

protected:
    void Start() override;
};

} // namespace topout
