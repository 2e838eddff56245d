#pragma once

namespace engine {
class Runtime;
class GameObject;
} // namespace engine

namespace topout {
class HintGiver;
}

namespace scenes {

// Under `parent`: the hint giver ("Hint") and its marker on the wall ("HintMarker"). The area
// scene wires it to the climb's time-over and begin-animation channels and to the hint request
// of the in-climb page's hint button.
topout::HintGiver& BuildHintRig(engine::Runtime& rt, engine::GameObject& parent);

} // namespace scenes
