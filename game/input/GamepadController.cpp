/*
 * Turns the pad's state for the frame into calls on the steering: the shoulder buttons as a jump
 * held or let go, then buttons and stick pushes as moves looked up in two constant tables. It
 * keeps no state between frames; holding, ageing and delivering a command are left to the
 * steering. A press replaces the one before it, so of several in one frame the last in the order
 * buttons, left stick, right stick wins.
 */
#include "game/input/GamepadController.h"

#include "engine/scene/Runtime.h"
#include "game/climbing/MoveData.h"

namespace topout {

using engine::PadAxis;
using engine::PadButton;

namespace {

struct PadBinding {
    PadButton button;
    Action action;
};

constexpr PadBinding kButtons[] = {
    {PadButton::DpUp, Action::HandsUp},     {PadButton::DpLeft, Action::HandsLeft},
    {PadButton::DpDown, Action::HandsDown}, {PadButton::DpRight, Action::HandsRight},
    {PadButton::Y, Action::FeetUp},         {PadButton::X, Action::FeetLeft},
    {PadButton::A, Action::FeetDown},       {PadButton::B, Action::FeetRight},
};

struct StickBinding {
    PadAxis x, y;
    Action up, down, left, right;
};

// The sticks report y growing downwards; the wall's up is +y.
constexpr StickBinding kSticks[] = {
    {PadAxis::LeftX, PadAxis::LeftY, Action::HandsUp, Action::HandsDown, Action::HandsLeft, Action::HandsRight},
    {PadAxis::RightX, PadAxis::RightY, Action::FeetUp, Action::FeetDown, Action::FeetLeft, Action::FeetRight}};

} // namespace

void GamepadController::Read(Steering& steering) {
    if (!steering.Reading()) return;
    const engine::Input& input = engine::Runtime::Current().input;
    const bool shoulder = input.GetPadButton(PadButton::LeftShoulder) || input.GetPadButton(PadButton::RightShoulder);
    // With both shoulders down, releasing one is not letting go, because the other keeps the jump
    // held and its charge alive.
    const bool letGo =
        (input.GetPadButtonUp(PadButton::LeftShoulder) || input.GetPadButtonUp(PadButton::RightShoulder)) && !shoulder;
    steering.HoldJump(shoulder, letGo);
    for (const PadBinding& binding : kButtons)
        if (input.GetPadButtonDown(binding.button)) steering.Press(binding.action, timerTime, this);
    for (const StickBinding& stick : kSticks) {
        // The axes are tested apart, so a diagonal push seen on both in one frame ends as the
        // vertical move, which is pressed second.
        if (const int x = input.GetStickPush(stick.x); x != 0)
            steering.Press(x > 0 ? stick.right : stick.left, timerTime, this);
        if (const int y = input.GetStickPush(stick.y); y != 0)
            steering.Press(y > 0 ? stick.down : stick.up, timerTime, this);
    }
}

} // namespace topout
