#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "game/input/InputBlock.h"
#include "game/input/KeyBindings.h"

#include <string>
#include <vector>

namespace topout {

class GameEvent;
class MoveData;
class Steering;

// A device (keys, gamepad, touch, the on-screen buttons) only turns its presses into actions and
// hands them to the steering; the command, its timing and its delivery are the steering's.
class SteeringDevice {
public:
    virtual ~SteeringDevice() = default;
    // Reads the frame's presses (the steering calls it once a frame, after the updates).
    virtual void Read(Steering& steering) = 0;
    // The command this device gave has just gone out to the climber.
    virtual void Delivered(const MoveData&) {}
};

// The one owner of the climber's commands. A command given while the climber is busy is held
// for a short while and delivered once the climber is free; the jump charge is kept here; and so
// are the blocks: nothing is taken while the game is paused, the vista is open, a lesson holds
// every command back or a card or page over the climb has the controls (the last three are also
// reasons in the move record, so nothing else moves the climber then). A lesson that shows the
// hands or the feet alone names the other part in the move record, and the move controller
// refuses that part's commands with a word.
class Steering : public engine::Component {
public:
    int UpdateOrder() const override { return engine::update_order::kInput; }

    MoveData* moveData = nullptr;
    GameEvent* commandEvent = nullptr;    // a command is in the move record (the move controller answers)
    GameEvent* jumpCancelEvent = nullptr; // after every delivered command: the jump display hides
    GameEvent* hintEvent = nullptr;       // the hint is asked for (as by the hint button)
    // Read in this order each frame; they live on the steering's object or below it.
    std::vector<SteeringDevice*> devices;

    engine::Vector3 directionCache;
    int bodyPartCache = 0;
    float timer = 0;
    InputBlock inputBlocked = InputBlock::None;
    bool gamePaused = false;
    bool vistaOn = false;
    KeyBindings keys;

    void BlockInput(InputBlock type);
    void OnPauseGame(const std::string& pause);
    void OnVista(const std::string& vista);

    // Commands are taken now.
    bool Reading() const;
    // A command waits for the climber.
    bool Holding() const { return !(directionCache == engine::Vector3::Zero()); }
    // One of the eight move actions, held for `holdTime` seconds for the climber's next free moment.
    void Press(Action action, float holdTime, SteeringDevice* from);
    // One frame of a held jump: the charge grows (up to the two-cell threshold) once jumps are
    // open, while the climber hangs still in the rest stance.
    void ChargeJump();
    // The held jump was let go: the charge drops.
    void DropJump();
    // The jump size the next hands move asks for (2: a jump; 1: a reach).
    void MarkJump(int size);
    // A jump key or button: held, it asks for a jump and charges (once jumps are open); let go,
    // the charge drops and the next hands move is a reach again.
    void HoldJump(bool held, bool letGo);
    // Pause (the pause button is pressed) and Hint go out at once, while the climb has the controls.
    void Act(Action action);

protected:
    void Awake() override;
    // Reads the key bindings from the settings.
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // Works out this frame's blocks and writes them into the move record.
    void UpdateBlocks();
    void Deliver();
    SteeringDevice* source = nullptr;
};

} // namespace topout
