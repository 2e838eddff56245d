#pragma once

namespace engine {
class Animator;
class GameObject;
class Runtime;
} // namespace engine

namespace topout {
class ClimbGoalsUI;
class ClimbingData;
class HoldTimerData;
class MoveCounterData;
class RefusalNotice;
} // namespace topout

namespace scenes {

// Dresses the in-climb interface of an area scene: a "HUD" canvas (with the scene's pointer
// event system) that takes the move counter (on a translucent pill, top-left) and the
// on-screen button panel (feet arrows bottom-left, hands arrows bottom-right, jump between),
// and the hold timer's ring at the hands' hold. The objects are the scene's own; this adds
// their layout and look and moves the counter and the panel under the canvas.
// Returns the canvas.
engine::GameObject& BuildHud(engine::Runtime& rt, engine::GameObject& moveCounter, engine::GameObject& holdTimerUi,
                             engine::GameObject& buttonPanel, topout::HoldTimerData& timerData);

// The climb's goals on the HUD: a pill under the move counter with one star per goal (filled
// while still in reach) and the count the best of them needs, and the notice a fall shows in
// the upper middle of the screen for a moment.
topout::ClimbGoalsUI& BuildClimbGoals(engine::Runtime& rt, engine::GameObject& hud, topout::MoveCounterData& counter,
                                      topout::ClimbingData& climbing);

// The words and the ring a refused move shows: a notice under the goals and a ring on the aimed
// cell, both hidden until a move is refused and never in the way of a press.
topout::RefusalNotice& BuildRefusalNotice(engine::Runtime& rt, engine::GameObject& hud);

// The hold timer widget's state machine on the hold timer's own object (the one carrying the
// HoldTimerController): "TimerPenaltyAnim" swells the ring and flashes it red. The ring reads
// the animated values through the timer data, so this is the one source of the pulse.
engine::Animator& AddTimerPenaltyAnimator(engine::GameObject& timerObject);

} // namespace scenes
