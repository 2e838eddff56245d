#include "game/input/KeyboardController.h"

#include "engine/scene/Runtime.h"

namespace topout {

using engine::Key;

namespace {

// Checked in this order; a later key released in the same frame wins, so (by default) the
// arrows beat W A S D.
constexpr Action kMoveOrder[] = {Action::FeetUp,   Action::HandsUp,   Action::FeetLeft,  Action::HandsLeft,
                                 Action::FeetDown, Action::HandsDown, Action::FeetRight, Action::HandsRight};

} // namespace

void KeyboardController::Read(Steering& steering) {
    const engine::Input& input = engine::Runtime::Current().input;
    if (input.deviceKind != engine::DeviceKind::Desktop) return;
    const KeyBindings& keys = steering.keys;
    // Escape is the pages' own key and pauses through them; a pause key bound elsewhere presses
    // the pause button itself.
    const Key pause = keys.KeyFor(Action::Pause);
    if (pause != Key::Escape && input.GetKeyDown(pause)) steering.Act(Action::Pause);
    if (input.GetKeyDown(keys.KeyFor(Action::Hint))) steering.Act(Action::Hint);

    const Key jump = keys.KeyFor(Action::Jump);
    steering.HoldJump(input.GetKey(jump), input.GetKeyUp(jump));
    for (const Action action : kMoveOrder)
        if (input.GetKeyUp(keys.KeyFor(action))) steering.Press(action, timerTime, this);
}

} // namespace topout
