#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Text;
}

namespace topout {

class MoveData;
class TouchController;

// A small on-screen panel for trying out the controls on a device: content wires it to the move
// channels or to controls; the touch controller never calls it.
class TouchDebugger : public engine::Component {
public:
    MoveData* moveData = nullptr;
    TouchController* touchController = nullptr;
    engine::Text* debugText = nullptr;

    // Shows the target cell of the move in progress.
    void OnMoveEvent();
    void DisplayMessage(const std::string& message);
};

} // namespace topout
