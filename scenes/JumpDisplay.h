#pragma once

namespace engine {
class GameObject;
class Runtime;
} // namespace engine

namespace topout {
class BodyPartSwitcher;
class GridData;
class HoldSelectionUI;
class JumpUI;
class MoveData;
class PositionData;
} // namespace topout

namespace scenes {

// The jump indicator under `parent`: a "JumpDisplay" object with the indicator's state machine
// ("JumpArrowsOut", scrubbed by the charge, and "FadeOut") and the JumpUI that drives it, and a
// "JumpArrows" child that draws the arrows at the hands. The glow flashes where the charge
// crosses the jump thresholds of `moveData` as they stand now (after the authored tuning).
// Without `holdUI` no jump targets are highlighted. Wire JumpUI::OnHideUI to the jump-cancel
// channel.
topout::JumpUI& BuildJumpDisplay(engine::Runtime& rt, engine::GameObject& parent, topout::MoveData& moveData,
                                 topout::PositionData& positionData, topout::GridData& gridData,
                                 topout::HoldSelectionUI* holdUI);

// The markers of the body part that moves: a "BodyPartMarkers" object under `parent` with the
// BodyPartSwitcher and two children, "HandsMarker" (shown first) and "FeetMarker", each a quiet
// ring at its body part's cell. Wire BodyPartSwitcher::OnMoveEvent to a move channel.
topout::BodyPartSwitcher& BuildBodyPartMarkers(engine::Runtime& rt, engine::GameObject& parent,
                                               topout::MoveData& moveData, topout::PositionData& positionData);

} // namespace scenes
