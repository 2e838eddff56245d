#include "game/input/KeyboardController.h"

#include "engine/scene/Runtime.h"
#include "game/climbing/MoveData.h"
#include "game/core/GameEvent.h"

namespace topout {

using engine::Key;
using engine::Vector3;

namespace {

struct KeyCommand {
    Key key;
    int bodyPart;
    Vector3 direction;
};

// Checked in this order; a later key released in the same frame wins, so the arrows beat
// W A S D.
constexpr KeyCommand kKeyMap[] = {
    {Key::W, MoveData::kFeet, Vector3::Up()},    {Key::Up, MoveData::kHands, Vector3::Up()},
    {Key::A, MoveData::kFeet, Vector3::Left()},  {Key::Left, MoveData::kHands, Vector3::Left()},
    {Key::S, MoveData::kFeet, Vector3::Down()},  {Key::Down, MoveData::kHands, Vector3::Down()},
    {Key::D, MoveData::kFeet, Vector3::Right()}, {Key::Right, MoveData::kHands, Vector3::Right()},
};

} // namespace

bool KeyboardController::Listening() const {
    return engine::Runtime::Current().input.deviceKind == engine::DeviceKind::Desktop;
}

// Direction keys act on release; holding one does nothing yet.
void KeyboardController::GetKeyInput() {
    if (!moveData) return;
    const engine::Input& input = engine::Runtime::Current().input;
    HoldJump(input.GetKey(Key::Space), input.GetKeyUp(Key::Space));
    if (input.GetKeyDown(Key::Return) && jumpCatchEvent) jumpCatchEvent->Raise();
    for (const KeyCommand& command : kKeyMap) {
        if (input.GetKeyUp(command.key)) Hold(command.bodyPart, command.direction);
    }
}

} // namespace topout
