#pragma once

namespace engine {
class Runtime;
class GameObject;
} // namespace engine

namespace topout {
class HintGiver;
}

namespace scenes {

// Under `parent`: the hint giver ("Hint") and its marker on the wall ("HintMarker"), listening to
// the climb's "TimeOver" and "BeginAnimation" channels and to "HintRequest", the channel of the
// in-climb page's hint button.
topout::HintGiver& BuildHintRig(engine::Runtime& rt, engine::GameObject& parent);

} // namespace scenes
