/*
 * Turns one frame of pad state into a jump request and at most one held move command.
 * SteeringSource::LateUpdate reaches it through ReadInput, after checking that moveData is set,
 * which HoldJump relies on. Buttons are read before sticks and each Hold overwrites the one
 * before, so the last push found in a frame is the one that stays.
 */
#include "game/input/GamepadController.h"

#include "engine/scene/Runtime.h"
#include "game/climbing/MoveData.h"

namespace topout {

using engine::PadAxis;
using engine::PadButton;
using engine::Vector3;

namespace {

struct PadCommand {
    PadButton button;
    int bodyPart;
    Vector3 direction;
};

constexpr PadCommand kButtonMap[] = {
    {PadButton::DpUp, MoveData::kHands, Vector3::Up()},    {PadButton::DpLeft, MoveData::kHands, Vector3::Left()},
    {PadButton::DpDown, MoveData::kHands, Vector3::Down()}, {PadButton::DpRight, MoveData::kHands, Vector3::Right()},
    {PadButton::Y, MoveData::kFeet, Vector3::Up()},         {PadButton::X, MoveData::kFeet, Vector3::Left()},
    {PadButton::A, MoveData::kFeet, Vector3::Down()},       {PadButton::B, MoveData::kFeet, Vector3::Right()},
};

struct StickCommand {
    PadAxis x, y;
    int bodyPart;
};

// The sticks report y growing downwards; the wall's up is +y.
constexpr StickCommand kStickMap[] = {{PadAxis::LeftX, PadAxis::LeftY, MoveData::kHands},
                                      {PadAxis::RightX, PadAxis::RightY, MoveData::kFeet}};

} // namespace

void GamepadController::GetPadInput() {
    const engine::Input& input = engine::Runtime::Current().input;
    const bool shoulder = input.GetPadButton(PadButton::LeftShoulder) || input.GetPadButton(PadButton::RightShoulder);
    // The shoulders count as one button: lifting one while the other is still down is no release,
    // so the charge goes on.
    const bool letGo =
        (input.GetPadButtonUp(PadButton::LeftShoulder) || input.GetPadButtonUp(PadButton::RightShoulder)) && !shoulder;
    HoldJump(shoulder, letGo);
    for (const PadCommand& command : kButtonMap)
        if (input.GetPadButtonDown(command.button)) Hold(command.bodyPart, command.direction);
    for (const StickCommand& stick : kStickMap) {
        if (const int x = input.GetStickPush(stick.x); x != 0) Hold(stick.bodyPart, x > 0 ? Vector3::Right() : Vector3::Left());
        // Read after x, so a stick pushed diagonally within one frame ends up as the vertical
        // command.
        if (const int y = input.GetStickPush(stick.y); y != 0) Hold(stick.bodyPart, y > 0 ? Vector3::Down() : Vector3::Up());
    }
}

} // namespace topout
