#pragma once

namespace engine {
class Runtime;
class GameObject;
} // namespace engine

namespace topout {
class MoveAnimation;
class ReplayDirector;
} // namespace topout

namespace scenes {

// Under `parent`: the recorder with its replay climber ("Replayer", "ReplayClimber") and the
// ghost with its faint climber ("Ghost", "GhostClimber"), both hidden until they are shown, and
// the director that ties them to the climb of `live`.
topout::ReplayDirector& BuildReplayRig(engine::Runtime& rt, engine::GameObject& parent, topout::MoveAnimation& live);

} // namespace scenes
