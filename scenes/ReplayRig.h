#pragma once

namespace engine {
class Runtime;
class GameObject;
} // namespace engine

#include <string>
#include <vector>

namespace topout {
class ClimberFigure;
class MoveAnimation;
class ReplayDirector;
class Replayer;
} // namespace topout

namespace scenes {

// Under `parent`: the recorder with its replay climber ("Replayer", "ReplayClimber") and the
// ghost with its faint climber ("Ghost", "GhostClimber"), both hidden until they are shown, and
// the director that ties them to the climb of `live`.
// One replayer `name` under `parent` with its own climber ("<name>Climber") in the player's
// character and colours, whose clip ends reach only this replayer; its figures, hidden, in
// `figures`.
topout::Replayer& BuildReplayer(engine::Runtime& rt, engine::GameObject& parent, topout::MoveAnimation& live,
                                const std::string& name, std::vector<topout::ClimberFigure*>& figures);

topout::ReplayDirector& BuildReplayRig(engine::Runtime& rt, engine::GameObject& parent, topout::MoveAnimation& live);

} // namespace scenes
